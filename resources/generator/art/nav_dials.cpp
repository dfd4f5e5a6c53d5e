// ADF indicator, VOR indicator, clock and stall warning lamp.
#include <string>

#include "art/instrument_pictures.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "instruments/dial_scales.h"

namespace art {

using namespace colour;

namespace {

// A round instrument face with its knob at the lower left.
Bitmap knob_face(const gauge::BitmapSize& size, Pt c, double r_case, double r_face, Pt knob,
                 const char* knob_label) {
  // The case and face go down first and the label last, so the label paints over the knob.
  Bitmap face = round_face(size, 15, 7, c, r_case, r_face);
  Painter p(face);
  ridged_knob(p, knob, 28);
  p.text(knob_label, knob, 7, kMarking, sans());
  return face;
}

}  // namespace

// The set holds the face, the lubber overlay, the needle, then the card and its window, with the
// card lettered inside radius 92.
Set adf_indicator(const instruments::bitmap::AdfIndicatorBitmaps& bitmaps) {
  const Pt c{150, 150};
  Bitmap face = knob_face(bitmaps.face, c, 149, 136, Pt{35, 264}, "HDG");
  Painter p(face);
  index_marks(p, c, 125, 134);
  p.text("ADF", Pt{c.x, c.y - 40}, 12, kMarking);
  Set set;
  set.push_back(std::move(face));
  {  // black but for the index triangle at the top centre, pointing down
    Bitmap b(bitmaps.lubber);
    Painter n(b);
    n.polygon({{143, 18}, {158, 18}, {150.5, 61}}, kOrange);
    set.push_back(std::move(b));
  }
  {  // an arrow pointing right, the pivot at its middle
    Bitmap b(bitmaps.needle);
    Painter n(b);
    // The shaft runs from x 8 to 150 along the pivot's row, the head tips at 178.5 and the tail
    // notch spans 0.5 to 22.
    const Pt pc = pixel_centre(89, 7);
    const Rgb yellow{240, 200, 60};
    n.line(Pt{8, pc.y}, Pt{150, pc.y}, 3.2, yellow);
    n.polygon({{148, 0.5}, {178.5, pc.y}, {148, 14.5}}, yellow);
    n.polygon({{0.5, 1}, {8, 1}, {22, pc.y}, {8, 14}, {0.5, 14}, {12, pc.y}}, yellow);
    // Drawn last so the dark hub covers the shaft where it passes the pivot.
    n.disc(pc, 6, Rgb{60, 60, 64});
    set.push_back(std::move(b));
  }
  add_compass_card(set, bitmaps.card, bitmaps.card_window, 92);
  return set;
}

Set vor_indicator(const instruments::bitmap::VorIndicatorBitmaps& bitmaps) {
  const auto& s = instruments::dial::kCourseDeviation;
  const Pt c{150, 150};
  Bitmap face = knob_face(bitmaps.face, c, 149, 136, Pt{34, 264}, "OBS");
  Painter p(face);
  index_marks(p, c, 125, 134);
  p.polygon({{c.x - 7, 16}, {c.x + 7, 16}, {c.x, 28}}, kOrange);  // course index
  // deviation dots every fifth of full scale, a ring about the centre
  const Pt pivot = dial_centre(s);
  const double r = marks::kCourseDeviation.middle();
  // k / 5.0 gives the scale values -1.0, -0.8 up to 1.0, eleven dots on an arc of radius r about
  // dial_centre(s) rather than about c.
  for (int k = -5; k <= 5; ++k) p.disc(polar(pivot, r, dial_angle(s, k / 5.0)), 3.6, kMarking);
  // Circles the centre dot, the one at scale value 0.
  p.ring(polar(pivot, r, dial_angle(s, 0)), 11, 13, kMarking);
  p.text("VOR", Pt{c.x - 40, c.y - 30}, 10, kMarking);
  // A 35 by 32 frame with a 31 by 28 black window inset 2 pixels on each side, from (179, 139).
  p.rounded_rect(177, 137, 35, 32, 3, Rgb{70, 70, 74});
  p.rect(179, 139, 31, 28, Rgb{12, 12, 13});
  Set set;
  set.push_back(std::move(face));
  {
    Bitmap b(bitmaps.pivot_cap);
    Painter n(b);
    n.shaded_disc(Pt{9.5, 9.5}, 9, Rgb{110, 110, 116}, Rgb{30, 30, 34});
    set.push_back(std::move(b));
  }
  {  // a thin bar starting 25 pixels right of its pivot
    Bitmap b(bitmaps.needle);
    Painter n(b);
    n.rect(0, 4.1, 154, 2.8, Rgb{240, 240, 236});
    set.push_back(std::move(b));
  }
  const Rgb ground{34, 34, 36};
  {
    // The three frames share one size: frame 0 shows TO with its triangle pointing up, frame 1 FR
    // with its triangle pointing down, frame 2 red stripes on white.
    Bitmap to(bitmaps.to_from.frame(0), ground);
    Painter n(to);
    n.polygon({{15.5, 3}, {27, 20}, {4, 20}}, kMarking);
    n.text("TO", Pt{15.5, 24}, 5, kMarking, sans());
    set.push_back(std::move(to));
  }
  {
    Bitmap from(bitmaps.to_from.frame(1), ground);
    Painter n(from);
    n.polygon({{4, 8}, {27, 8}, {15.5, 25}}, kMarking);
    n.text("FR", Pt{15.5, 4}, 5, kMarking, sans());
    set.push_back(std::move(from));
  }
  {
    Bitmap off(bitmaps.to_from.frame(2), Rgb{240, 240, 236});
    Painter n(off);
    // Each stripe leans 28 pixels right over its 28 pixel height, so starting at k = -3 (bottom at
    // x -24, top at x 4 to 8) covers the frame's left corner.
    for (int k = -3; k < 5; ++k)
      n.polygon({{k * 8.0, 28}, {k * 8.0 + 4, 28}, {k * 8.0 + 32, 0}, {k * 8.0 + 28, 0}}, kRed);
    set.push_back(std::move(off));
  }
  add_compass_card(set, bitmaps.card, bitmaps.card_window, 92);
  return set;
}

Set clock(const instruments::bitmap::ClockBitmaps& bitmaps) {
  const auto& hours = instruments::dial::kClockHour;
  const auto& sixty = instruments::dial::kClockSixty;
  const Pt c = dial_centre(hours);
  Bitmap face = knob_face(bitmaps.face, c, 148, 134, Pt{36, 264}, "SET");
  Painter p(face);
  for (int m = 0; m < 60; ++m)
    if (m % 5 != 0) p.tick(c, dial_angle(sixty, m), 119, 128, 1.8, kMarking);
  for (int h = 0; h < 12; ++h) {
    p.tick(c, dial_angle(hours, h), 106, 128, 4, kMarking);
    // Hour 0 is labelled 12 so the top of the dial reads 12.
    p.text(std::to_string(h == 0 ? 12 : h), polar(c, 90, dial_angle(hours, h)), 18, kMarking);
  }
  p.text("CLOCK", Pt{c.x, c.y + 44}, 8, kMarking, sans());
  Set set;
  set.push_back(std::move(face));
  // The blade runs from x 1 to the bitmap's right edge, narrowing away from the pivot, and a dark
  // hub of radius half + 2 covers the pivot.
  auto hand = [&](const gauge::BitmapSize& size, int px, int py, double half, Rgb col) {
    Bitmap b(size);
    const int w = b.width;
    Painter n(b);
    const Pt pc = pixel_centre(px, py);
    blade(n, pc.y, {1, half * 0.6}, {pc.x, half}, {w - 14.0, half * 0.8}, w - 0.5, col);
    n.disc(pc, half + 2, Rgb{60, 60, 64});
    return b;
  };
  set.push_back(hand(bitmaps.hour_hand, 11, 11, 5.5, Rgb{236, 236, 232}));
  set.push_back(hand(bitmaps.minute_hand, 11, 11, 4.2, Rgb{236, 236, 232}));
  // Its pivot at (52, 7) lies farther from the left edge than the other hands' (11, 11), so more
  // blade lies behind the pivot.
  set.push_back(hand(bitmaps.second_hand, 52, 7, 1.6, kRed));
  return set;
}

// A red lamp on black for the lit frame; base and dark frame are black.
Set stall_warning() {
  namespace bitmap = instruments::bitmap;
  Bitmap lit(bitmap::kStallWarningLamp.frame(1));
  Painter p(lit);
  lit_lens(p, Pt{19, 18}, 16.5, kRed);
  Set set;
  // The face and frame 0, the dark lamp, stay all black; only frame 1 gets the lit lens.
  set.push_back(black(bitmap::kStallWarningFace));
  set.push_back(black(bitmap::kStallWarningLamp.frame(0)));
  set.push_back(std::move(lit));
  return set;
}

}  // namespace art
