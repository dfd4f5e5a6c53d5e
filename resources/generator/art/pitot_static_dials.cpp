// Vertical speed, airspeed and tachometer dials with their needles and the
// hour meter drums. Marks and numbers stand where the needle scales put
// their values.
#include <cstdio>
#include <string>

#include "art/instrument_pictures.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "instruments/dial_scales.h"

namespace art {
namespace {

using namespace colour;
namespace dial = instruments::dial;
namespace bitmap = instruments::bitmap;

// A needle bitmap pointing right from its pivot: a tapering white blade to
// the tip, a short counterweight behind the pivot and a hub.
Bitmap blade_needle(const gauge::BitmapSize& size, int pivot_x, int pivot_y, double half_width,
                    double hub_r, Rgb tip = kMarking) {
  Bitmap bmp(size);
  const int width = bmp.width;
  Painter p(bmp);
  const Pt c = pixel_centre(pivot_x, pivot_y);
  blade(p, c.y, {1, half_width * 1.3}, {c.x, half_width}, {width - 12.0, half_width * 0.7},
        width - 0.5, Rgb{232, 232, 228});
  p.polygon({{width - 14.0, c.y - half_width * 0.72},
             {width - 0.5, c.y},
             {width - 14.0, c.y + half_width * 0.72}},
            tip);
  p.disc(c, hub_r, Rgb{60, 60, 64});
  p.disc(c, hub_r * 0.55, Rgb{110, 110, 116});
  return bmp;
}

template <std::size_t N>
void scale_tick(Painter& p, const gauge::DialScale<N>& s, double value, double r_in, double r_out,
                double width, Rgb colour = kMarking) {
  p.tick(dial_centre(s), dial_angle(s, value), r_in, r_out, width, colour);
}

template <std::size_t N>
void scale_number(Painter& p, const gauge::DialScale<N>& s, double value, double r, double cap,
                  const std::string& text) {
  p.text(text, polar(dial_centre(s), r, dial_angle(s, value)), cap, kMarking);
}

template <std::size_t N>
void scale_arc(Painter& p, const gauge::DialScale<N>& s, double from, double to, double r_in,
               double r_out, Rgb colour) {
  p.arc_band(dial_centre(s), r_in, r_out, dial_angle(s, from), dial_angle(s, to), colour);
}

}  // namespace

Set vertical_speed() {
  const auto& s = dial::kVerticalSpeedFpm;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmap::kVsiFace, 16, 8, c, 146, 132);
  Painter p(face);
  for (int fpm = -2000; fpm <= 2000; fpm += 100) {
    const bool major = fpm % 500 == 0;
    scale_tick(p, s, fpm, major ? 104 : 121, 129, major ? 3.2 : 2.0);
  }
  for (int k : {5, 10, 15}) {
    scale_number(p, s, k * 100.0, 88, 17, std::to_string(k));
    scale_number(p, s, -k * 100.0, 88, 17, std::to_string(k));
  }
  scale_number(p, s, 0, 88, 19, "0");
  p.text("20", polar(c, 88, 0), 17, kMarking);  // the two ends meet at three o'clock
  p.text("UP", Pt{c.x - 60, c.y - 30}, 12, kMarking);
  p.text("DOWN", Pt{c.x - 56, c.y + 30}, 12, kMarking);
  p.text("VERTICAL SPEED", Pt{c.x + 22, c.y - 34}, 8, kMarking, sans());
  p.text("100 FEET", Pt{c.x + 34, c.y + 28}, 8, kMarking, sans());
  p.text("PER MINUTE", Pt{c.x + 34, c.y + 40}, 8, kMarking, sans());
  Set set;
  set.push_back(std::move(face));
  set.push_back(blade_needle(bitmap::kVsiNeedle, 62, 10, 3.0, 9));
  return set;
}

Set airspeed() {
  const auto& s = dial::kAirspeedKnots;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmap::kAsiFace, 16, 8, c, 150, 136);
  Painter p(face);
  // flap, normal and caution ranges outside the ticks' checking ring
  scale_arc(p, s, 33, 85, 117, 122, Rgb{235, 235, 235});
  scale_arc(p, s, 44, 129, 123, 131, kGreen);
  scale_arc(p, s, 129, 160, 123, 131, kYellow);
  for (int kt = 40; kt < 160; kt += 5)
    scale_tick(p, s, kt, kt % 10 == 0 ? 104 : 120, 131, kt % 10 == 0 ? 3.0 : 2.0);
  scale_tick(p, s, 0, 104, 131, 3.0);
  scale_tick(p, s, 20, 118, 131, 2.0);
  scale_tick(p, s, 160, 102, 133, 3.6, kRed);  // never exceed
  for (int kt = 40; kt <= 160; kt += 20) scale_number(p, s, kt, 86, 16, std::to_string(kt));
  p.text("AIRSPEED", Pt{c.x, c.y - 40}, 10, kMarking);
  p.text("KNOTS", Pt{c.x, c.y + 40}, 11, kMarking);
  Set set;
  set.push_back(std::move(face));
  set.push_back(blade_needle(bitmap::kAsiNeedle, 51, 10, 3.0, 9));
  return set;
}

Set tachometer() {
  const auto& s = dial::kEngineRpm;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmap::kRpmFace, 14, 7, Pt{151, 151}, 150, 136);
  Painter p(face);
  scale_arc(p, s, 2100, 2700, 121, 130, kGreen);
  for (int rpm = 300; rpm <= 3500; rpm += 100) {
    const bool major = rpm % 500 == 0 || rpm == 300;
    scale_tick(p, s, rpm, major ? 103 : 116, 130, major ? 3.0 : 2.0);
  }
  scale_tick(p, s, 2700, 101, 132, 3.6, kRed);  // red line
  // 5 would stand where the hour meter is: left out, as its mark shows 500
  for (int k = 10; k <= 35; k += 5) scale_number(p, s, k * 100.0, 86, 16, std::to_string(k));
  p.text("RPM", Pt{c.x, c.y - 44}, 12, kMarking);
  p.text("X 100", Pt{c.x, c.y - 28}, 9, kMarking, sans());
  // hour meter: a recess with five drum windows, the tenths framed in white
  p.rounded_rect(74, 186, 157, 37, 4, Rgb{52, 52, 56});
  p.rect(77, 189, 151, 31, Rgb{8, 8, 9});
  p.rect(203, 188, 25, 33, kMarking);
  p.rect(205, 190, 21, 29, Rgb{8, 8, 9});
  p.text("HOURS", Pt{152, 232}, 8, kMarking, sans());
  Set set;
  set.push_back(std::move(face));
  {
    Bitmap needle(bitmap::kRpmNeedle);
    Painter n(needle);
    const Pt pc = pixel_centre(36, 19);
    blade(n, pc.y, {2, 4}, {pc.x, 3.2}, {150, 2.2}, 162.5, Rgb{232, 232, 228});
    n.disc(pc, 17, Rgb{48, 48, 52});
    n.disc(pc, 13, Rgb{78, 78, 84});
    n.disc(pc, 5, Rgb{120, 120, 126});
    set.push_back(std::move(needle));
  }
  // whole hours light on dark, tenths dark on light
  set.push_back(digit_strip(bitmap::kHourDigitStrip, kMarking, Rgb{22, 22, 24}, 14));
  set.push_back(window_rect(bitmap::kHourDigitWindow));
  set.push_back(digit_strip(bitmap::kTenthsDigitStrip, Rgb{20, 20, 22}, Rgb{232, 232, 226}, 14));
  set.push_back(window_rect(bitmap::kTenthsDigitWindow));
  return set;
}

}  // namespace art
