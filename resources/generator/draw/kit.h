// Parts that many gauges share: colours, bezels, screws, knobs, compass
// cards, digit strips, window masks and the dimmed copy of a picture.
#pragma once

#include <string>
#include <vector>

#include "bitmap.h"
#include "draw/paint.h"

namespace art {

namespace colour {
inline constexpr Rgb kFace{24, 24, 26};        // dial faces: near black, never pure black
inline constexpr Rgb kMarking{238, 238, 232};  // marks and numbers
inline constexpr Rgb kBezelLight{128, 128, 134};
inline constexpr Rgb kBezelDark{34, 34, 38};
inline constexpr Rgb kGreen{40, 170, 70};
inline constexpr Rgb kYellow{235, 200, 40};
inline constexpr Rgb kRed{215, 40, 30};
inline constexpr Rgb kOrange{240, 140, 30};
inline constexpr Rgb kPanel{58, 60, 64};  // panel paint
inline constexpr Rgb kPanelDark{40, 41, 44};
inline constexpr Rgb kPlacard{30, 30, 32};
}  // namespace colour

// A round instrument case: metal ring from r_face to r_case, face inside.
void round_case(Painter& p, Pt c, double r_case, double r_face, Rgb face = colour::kFace);
// Four mounting screws, one near each corner of a w x h picture.
void corner_screws(Painter& p, double w, double h, double inset, double r);
void screw(Painter& p, Pt c, double r);
// An instrument's face bitmap: corner screws, and a round case about c.
Bitmap round_face(const gauge::BitmapSize& size, double screw_inset, double screw_r, Pt c,
                  double r_case, double r_face);

// A needle's blade pointing right along the row y, symmetric about it: from
// its tail through a waist (mostly at the pivot) and a shoulder to the tip,
// each given by its x and its half-width.
struct BladePoint {
  double x, half;
};
void blade(Painter& p, double y, BladePoint tail, BladePoint waist, BladePoint shoulder,
           double tip_x, Rgb colour);
// A ridged knob seen from the front.
void ridged_knob(Painter& p, Pt c, double r, Rgb body = Rgb{50, 50, 54});
// A pointer knob (a round knob with a bar), its bar turned to angle deg.
void pointer_knob(Painter& p, Pt c, double r, double deg);

// Fixed index marks every 45 degrees between a compass card and the case.
void index_marks(Painter& p, Pt c, double r_in, double r_out);

// A compass card: ticks every 5 degrees, longer every 10, N 3 6 E ... every 30
// with N at the top, lettered with their tops outward; inside r_inner black.
Bitmap compass_card(const gauge::BitmapSize& card, double r_outer, double r_inner, double letter_px,
                    Rgb ring = Rgb{30, 30, 32});

// The digits 0 to 9 from the top, each in a tenth of the strip's height.
Bitmap digit_strip(const gauge::BitmapSize& strip, Rgb digit, Rgb ground, double cap_px);

// A window through which a moving image or sprite shows: all of it, or a disc.
Bitmap window_rect(const gauge::BitmapSize& window);
Bitmap window_disc(const gauge::BitmapSize& window);

// The same picture at 0.6 brightness (no channel above 155), black kept
// black and every other colour kept off black.
Bitmap dimmed(Bitmap bmp);

// Lamp lit on black: a lens of the colour with a bright centre.
void lit_lens(Painter& p, Pt c, double r, Rgb colour);

}  // namespace art
