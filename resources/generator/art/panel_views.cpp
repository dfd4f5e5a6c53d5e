// Bitmaps of module PanelViews: the floor console with flap lever, trim wheel
// and trim marker; the throttle and mixture knobs; the overhead panel and its
// lit lenses.
#include <cmath>
#include <string>
#include <vector>

#include "art/art_sets.h"
#include "draw/controls.h"
#include "draw/kit.h"
#include "panel_views/panel_views_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace bitmap = panel_views::bitmap::views;

constexpr Rgb kConsole{52, 50, 48};

// The console: flap slot with its positions, trim wheel slot with DN, N and
// UP beside the marker's travel, the readout's frame and the close button.
Bitmap console() {
  Bitmap bmp(bitmap::kConsole);
  Painter p(bmp);
  p.shaded_rect(0, 0, bmp.width, bmp.height, Rgb{66, 64, 62}, Rgb{38, 37, 36});
  p.rounded_rect(120, 10, 260, 640, 30, kConsole);
  p.rounded_rect(279, 30, 14, 334, 6, Rgb{16, 16, 18});      // flap lever slot
  const char* const flap_marks[] = {"0", "10", "20", "30"};  // frames 0 to 3, lowest lever first
  for (int k = 0; k < 4; ++k) {
    const double y = 322 - k * 96.0;
    p.line(Pt{300, y}, Pt{318, y}, 2, kMarking);
    p.text(flap_marks[k], Pt{340, y}, 12, kMarking);
  }
  p.text("FLAPS", Pt{200, 40}, 14, kMarking);
  p.rounded_rect(266, 406, 38, 202, 8, Rgb{16, 16, 18});  // trim wheel slot
  p.text("DN", Pt{220, 430}, 10, kMarking);
  p.text("N", Pt{220, 500}, 10, kMarking);
  p.text("UP", Pt{220, 570}, 10, kMarking);
  p.line(Pt{243, 430}, Pt{243, 572}, 2, kMarking);
  p.text("TRIM", Pt{170, 500}, 12, kMarking);
  p.rect(208, 533, 154, 29, Rgb{150, 150, 150});  // the readout's frame
  close_button(p, 429, 27, 46);
  return bmp;
}

Set flap_lever() {
  Set set;
  for (int k = 0; k < bitmap::kFlapLever.frames; ++k) {  // lowest to highest
    Bitmap b(bitmap::kFlapLever.frame(k));
    Painter p(b);
    const double y = 305 - k * 96.0;
    p.rect(39, y - 20, 10, 40, Rgb{150, 150, 156});
    p.rounded_rect(10, y - 28, 68, 34, 8, Rgb{30, 30, 32});
    p.rounded_rect(13, y - 25, 62, 28, 6, Rgb{225, 225, 220});
    p.text("FLAP", Pt{44, y - 11}, 9, Rgb{30, 30, 32});
    set.push_back(std::move(b));
  }
  return set;
}

// The trim wheel edge-on: ridges that move on by a sixth of their pitch per frame.
Set trim_wheel() {
  Set set;
  for (int k = 0; k < bitmap::kTrimWheel.frames; ++k) {
    Bitmap b(bitmap::kTrimWheel.frame(k));
    Painter p(b);
    p.shaded_rect(3, 0, 24, b.height, Rgb{70, 70, 74}, Rgb{40, 40, 44});
    for (double y = k * 2.0; y < b.height; y += 12) p.rect(3, y, 24, 4, Rgb{20, 20, 22});
    p.rect(3, 0, 4, b.height, Rgb{90, 90, 94});
    set.push_back(std::move(b));
  }
  return set;
}

Bitmap trim_marker() {
  Bitmap b(bitmap::kTrimMarker);
  Painter p(b);
  p.polygon({{0, 3}, {10, 0}, {10, 6}}, kMarking);
  return b;
}

// A push-pull control seen from the pilot's seat: its shaft runs up from the
// knob into a panel bushing at the top of the bitmap, and the length of
// shaft between them is the travel left to push.
void shaft_and_bushing(Painter& p, Pt knob, double shaft_half_width, double bushing_half_width) {
  p.shaded_rect(knob.x - shaft_half_width, 8, 2 * shaft_half_width, knob.y - 8, Rgb{120, 120, 124},
                Rgb{200, 200, 204});
  p.rect(knob.x - shaft_half_width * 0.3, 8, shaft_half_width * 0.5, knob.y - 8,
         Rgb{236, 236, 238});  // the chrome's highlight
  p.rounded_rect(knob.x - bushing_half_width, 0, 2 * bushing_half_width, 14, 3, Rgb{26, 26, 28});
  p.shaded_rect(knob.x - bushing_half_width + 3, 2, 2 * bushing_half_width - 6, 10,
                Rgb{96, 96, 100}, Rgb{46, 46, 50});
}

// The throttle: a smooth black cylinder seen end-on, a little of its side
// showing above its face.
Bitmap throttle_knob() {
  Bitmap b(bitmap::kThrottleKnob);
  Painter p(b);
  const Pt c{143.5, 175.5};
  constexpr double kRadius = 62, kSide = 22;
  shaft_and_bushing(p, Pt{c.x, c.y - kSide}, 9, 26);
  // the cylinder's side, then its face
  p.rounded_rect(c.x - kRadius, c.y - kSide - kRadius, 2 * kRadius, 2 * kRadius + kSide, kRadius,
                 Rgb{12, 12, 13});
  p.shaded_rect(c.x - kRadius + 4, c.y - kSide - 20, 2 * kRadius - 8, kSide + 14, Rgb{58, 58, 62},
                Rgb{20, 20, 22});
  p.disc(c, kRadius, Rgb{10, 10, 11});
  p.shaded_disc(c, kRadius - 3, Rgb{64, 64, 68}, Rgb{8, 8, 9});
  p.shaded_disc(c, kRadius - 14, Rgb{16, 16, 18}, Rgb{44, 44, 48});  // the dished face
  p.text("THROTTLE", Pt{c.x, c.y}, 9, Rgb{220, 220, 214}, sans_bold());
  return b;
}

// The mixture: a red knob with a ribbed rim, on a thinner shaft.
Bitmap mixture_knob() {
  Bitmap b(bitmap::kMixtureKnob);
  Painter p(b);
  const Pt c{81.5, 118};
  constexpr double kRibbed = 56, kRibDepth = 6, kSide = 14;
  constexpr int kRibs = 28;
  shaft_and_bushing(p, Pt{c.x, c.y - kSide}, 6, 20);
  auto ribbed_rim = [&](Pt at, Rgb colour) {
    std::vector<Pt> rim;
    for (int k = 0; k < 2 * kRibs; ++k)
      rim.push_back(polar(at, k % 2 ? kRibbed - kRibDepth : kRibbed, k * 180.0 / kRibs));
    p.polygon(rim, colour);
  };
  ribbed_rim(Pt{c.x, c.y - kSide}, Rgb{110, 14, 10});  // the knob's side
  p.rect(c.x - kRibbed + kRibDepth, c.y - kSide, 2 * (kRibbed - kRibDepth), kSide,
         Rgb{110, 14, 10});
  ribbed_rim(c, Rgb{150, 22, 16});
  for (int k = 0; k < kRibs; ++k)  // each rib lit on its upper left flank
    p.tick(c, k * 360.0 / kRibs + 3, kRibbed - kRibDepth - 1, kRibbed - 1, 2.2, Rgb{215, 70, 60});
  p.shaded_disc(c, kRibbed - kRibDepth - 4, Rgb{225, 60, 50}, Rgb{120, 15, 10});
  p.shaded_disc(c, kRibbed - kRibDepth - 14, Rgb{150, 20, 14}, Rgb{205, 45, 36});
  p.text("MIXTURE", Pt{c.x, c.y}, 7, Rgb{245, 235, 230}, sans_bold());
  return b;
}

// The headliner: padded vinyl, perforated, with stitched seams between its
// pads; the two lights sit in moulded fittings, each lens inside a bezel
// larger than its lit picture so that the bezel shows lit or not.
Bitmap overhead() {
  Bitmap bmp(bitmap::kOverhead);
  Painter p(bmp);
  const Rgb vinyl{196, 190, 178};
  p.fill(
      0, 0, bmp.width, bmp.height, [](double, double) { return true; },
      [&](double x, double y) {
        // darker toward the sides and the far edge, as the roof curves away
        const double curve = std::pow(std::abs(x - bmp.width / 2.0) / bmp.width, 2) * 1.2 +
                             (1 - y / bmp.height) * 0.12;
        return mix(vinyl, Rgb{90, 86, 80}, std::min(0.6, curve));
      });
  for (double y = 4; y < bmp.height; y += 7)  // the perforations
    for (double x = (static_cast<int>(y) / 7 % 2) * 3.5 + 4; x < bmp.width; x += 7)
      p.disc(Pt{x, y}, 0.9, mix(vinyl, Rgb{0, 0, 0}, 0.35));
  for (double seam_y : {30.0, 440.0}) {  // stitched seams across the roof
    p.rect(0, seam_y - 1.5, bmp.width, 3, Rgb{150, 144, 134});
    for (double x = 3; x < bmp.width; x += 9) p.rect(x, seam_y + 3, 5, 1.4, Rgb{140, 134, 124});
  }
  struct Fitting {
    double x, y, w, h;  // the lit lens's picture
    Rgb unlit;
    const char* name;
  };
  const Fitting fittings[] = {{260, 212, 193, 161, Rgb{206, 204, 194}, "MAP LIGHT"},
                              {187, 58, 134, 102, Rgb{112, 34, 30}, "NIGHT"}};
  for (const Fitting& f : fittings) {
    constexpr double kBezel = 12;
    p.rounded_rect(f.x - kBezel - 3, f.y - kBezel - 1, f.w + 2 * kBezel + 6, f.h + 2 * kBezel + 6,
                   34, Rgb{70, 66, 60});  // its shadow on the vinyl
    p.rounded_rect(f.x - kBezel, f.y - kBezel, f.w + 2 * kBezel, f.h + 2 * kBezel, 32,
                   Rgb{44, 44, 46});
    p.shaded_rect(f.x - kBezel + 30, f.y - kBezel + 3, f.w + 2 * kBezel - 60, 5, Rgb{110, 110, 114},
                  Rgb{60, 60, 62});  // the moulding's lit upper edge
    p.rounded_rect(f.x, f.y, f.w, f.h, f.h * 0.18, mix(f.unlit, Rgb{0, 0, 0}, 0.45));
    p.fill(
        f.x + 6, f.y + 6, f.x + f.w - 6, f.y + f.h - 6,
        [&](double x, double y) {
          return x > f.x + 6 && x < f.x + f.w - 6 && y > f.y + 6 && y < f.y + f.h - 6;
        },
        [&](double x, double y) {  // a frosted dome, lighter at its top left
          const double t = ((x - f.x) / f.w + (y - f.y) / f.h) / 2;
          return mix(mix(f.unlit, Rgb{255, 255, 255}, 0.25), mix(f.unlit, Rgb{0, 0, 0}, 0.2), t);
        });
    for (Pt screw_at :
         {Pt{f.x - kBezel / 2, f.y + f.h / 2}, Pt{f.x + f.w + kBezel / 2, f.y + f.h / 2}})
      screw(p, screw_at, 3.5);
    p.text(f.name, Pt{f.x + f.w / 2, f.y + f.h + kBezel + 14}, 10, Rgb{70, 66, 60});
  }
  close_button(p, 440, 22, 50);
  return bmp;
}

Bitmap lens(const gauge::BitmapSize& size, Rgb lit) {
  Bitmap b(size);
  const int w = b.width, h = b.height;
  Painter p(b);
  p.rounded_rect(0, 0, w, h, h * 0.18, mix(lit, Rgb{0, 0, 0}, 0.4));
  p.fill(
      0, 0, w, h, [&](double x, double y) { return x > 7 && x < w - 7 && y > 7 && y < h - 7; },
      [&](double x, double y) {
        const double d = std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h);
        return mix(mix(lit, Rgb{255, 255, 255}, 0.7), lit, std::min(1.0, d * 2.2));
      });
  return b;
}

}  // namespace

std::vector<Bitmap> panel_views_set() {
  Set set;
  set.push_back(console());
  add(set, flap_lever());
  add(set, trim_wheel());
  set.push_back(trim_marker());
  set.push_back(black(bitmap::kControlsBackground));
  set.push_back(throttle_knob());
  set.push_back(mixture_knob());
  set.push_back(overhead());
  set.push_back(lens(bitmap::kWhiteLensLit, Rgb{235, 230, 200}));
  set.push_back(lens(bitmap::kRedLensLit, Rgb{230, 50, 40}));
  return set;
}

}  // namespace art
