// The altimeter: dial, three pointers, barometric scale card and its window.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "art/instrument_pictures.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "instruments/dial_scales.h"

namespace art {
namespace {

using namespace colour;

constexpr double kCardLowestSetting = 28.1;  // at three o'clock on the card
// The card is drawn 1.1 times its size about the face point (154, 156), and
// the window (x 229 to 265) shows its radii from 68 to 101 at three o'clock.
// Numbers end short of the tenth marks and start clear of the window's inner
// edge, in a narrow face to be large enough to read.
constexpr double kCardTickOuter = 100, kCardTenthTickInner = 95, kCardTickInner = 97.5;
constexpr double kCardNumberOuter = 93;
constexpr double kCardNumberCap_px = 7.5;

// The face's recess for the barometric window, around the window bitmap.
struct Box {
  double x, y, w, h;
};
constexpr Box kBaroRecess{227, 128, 40, 57};

Bitmap baro_card() {
  Bitmap bmp(instruments::bitmap::kBaroCard);
  Painter p(bmp);
  const Pt c{bmp.width / 2.0, bmp.height / 2.0};
  p.disc(c, 126, Rgb{46, 46, 50});
  // one degree of arc per 0.01 inHg, clockwise from three o'clock to 31.5;
  // each number upright when the card brings it into the window
  for (int hundredths = 0; hundredths <= 340; hundredths += 2) {
    const bool tenth = hundredths % 10 == 0;
    p.tick(c, hundredths, tenth ? kCardTenthTickInner : kCardTickInner, kCardTickOuter,
           tenth ? 1.6 : 1.1, kMarking);
    if (tenth) {
      char label[8];
      std::snprintf(label, sizeof label, "%.1f", kCardLowestSetting + hundredths / 100.0);
      p.text(label, polar(c, kCardNumberOuter, hundredths), kCardNumberCap_px, kMarking,
             sans_condensed_bold(), hundredths, Align::right);
    }
  }
  return bmp;
}

// A numeral of the feet scale, turned along the dial away from the
// barometric window until no part of it would hide behind the recess.
Pt clear_of_recess(Pt c, double radius, double deg, double half_w, double half_h) {
  constexpr double kGap_px = 3;
  const double window_deg =
      std::atan2(kBaroRecess.y + kBaroRecess.h / 2 - c.y, kBaroRecess.x + kBaroRecess.w / 2 - c.x) *
      180 / std::numbers::pi;
  const double away = deg < window_deg ? -1 : 1;
  for (int step = 0; step < 90; ++step) {
    const Pt at = polar(c, radius, deg + away * step);
    const bool overlaps = at.x + half_w + kGap_px > kBaroRecess.x &&
                          at.x - half_w - kGap_px < kBaroRecess.x + kBaroRecess.w &&
                          at.y + half_h + kGap_px > kBaroRecess.y &&
                          at.y - half_h - kGap_px < kBaroRecess.y + kBaroRecess.h;
    if (!overlaps) return at;
  }
  return polar(c, radius, deg);
}

}  // namespace

Set altimeter() {
  const auto& s = instruments::dial::kAltimeterPointer;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(instruments::bitmap::kAltimeterFace, 14, 7, c, 149, 135);
  Painter p(face);
  // feet within the thousand: a mark every 20, numbered every 100
  for (int ft = 0; ft < 1000; ft += 20) {
    const bool hundred = ft % 100 == 0;
    p.tick(c, dial_angle(s, ft), hundred ? 117 : 123, 133, hundred ? 3.4 : 1.8, kMarking);
  }
  for (int k = 0; k < 10; ++k) {
    const std::string numeral = std::to_string(k);
    constexpr double kNumeralCap_px = 17;
    p.text(numeral,
           clear_of_recess(c, 106, dial_angle(s, k * 100.0),
                           sans_bold().width(numeral, kNumeralCap_px) / 2, kNumeralCap_px / 2),
           kNumeralCap_px, kMarking);
  }
  p.text("ALT", Pt{c.x, c.y - 56}, 10, kMarking);
  p.text("100 FEET", Pt{c.x, c.y - 42}, 8, kMarking, sans());
  p.text("ALTIMETER", Pt{c.x, c.y + 46}, 9, kMarking, sans());
  // the barometric window's recess, an index at its middle row and the unit below it
  p.rounded_rect(kBaroRecess.x, kBaroRecess.y, kBaroRecess.w, kBaroRecess.h, 2, Rgb{70, 70, 74});
  p.rect(kBaroRecess.x + 2, kBaroRecess.y + 2, kBaroRecess.w - 4, kBaroRecess.h - 4,
         Rgb{10, 10, 11});
  p.polygon({{221, 152}, {228, 156}, {221, 160}}, kMarking);
  p.text("inHg", Pt{213, 171}, 7, kMarking, sans());
  ridged_knob(p, Pt{38, 273}, 29);
  p.text("BARO", Pt{38, 273}, 7, kMarking, sans());

  Set set;
  set.push_back(std::move(face));
  {  // 10 000 ft: a hub and a thin pointer with a small triangle
    Bitmap b(instruments::bitmap::kAltimeterPointer10000ft);
    Painter n(b);
    const Pt pc = pixel_centre(17, 16);
    n.line(pc, Pt{70, pc.y}, 2.4, Rgb{228, 228, 224});
    n.polygon({{62, pc.y - 6}, {80.5, pc.y}, {62, pc.y + 6}}, Rgb{228, 228, 224});
    n.disc(pc, 14, Rgb{56, 56, 60});
    n.disc(pc, 10, Rgb{80, 80, 86});
    set.push_back(std::move(b));
  }
  {  // 1 000 ft: short wide arrow
    Bitmap b(instruments::bitmap::kAltimeterPointer1000ft);
    Painter n(b);
    const Pt pc = pixel_centre(15, 12);
    blade(n, pc.y, {1, 3}, {72, 5}, {72, 10}, 103.5, Rgb{232, 232, 228});
    n.disc(pc, 8, Rgb{60, 60, 64});
    set.push_back(std::move(b));
  }
  {  // 100 ft: long thin hand with a counterweight
    Bitmap b(instruments::bitmap::kAltimeterPointer100ft);
    Painter n(b);
    const Pt pc = pixel_centre(50, 7);
    blade(n, pc.y, {2, 3.5}, {pc.x, 2.2}, {160, 1.6}, 173.5, Rgb{240, 240, 236});
    n.disc(pc, 7, Rgb{60, 60, 64});
    n.disc(pc, 3.5, Rgb{120, 120, 126});
    set.push_back(std::move(b));
  }
  set.push_back(baro_card());
  set.push_back(window_rect(instruments::bitmap::kBaroWindow));
  return set;
}

}  // namespace art
