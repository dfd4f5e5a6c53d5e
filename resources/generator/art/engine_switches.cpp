// Bitmaps of module EngineSwitches: the engine strips and dials, the magnetic
// compass, the carburettor heat lever, primer, avionics switch, key switch,
// GPS/NAV button and the window toggles.
#include <cmath>
#include <string>

#include "art/art_sets.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/flat_scale.h"
#include "draw/kit.h"
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_systems_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace dial = engine_systems::dial;
namespace bitmap = engine_systems::bitmap::engine_switches;

// One small dial of a strip: a black face around its scale, the marks of its
// lettered values, a coloured range and its name below.
template <std::size_t N>
void strip_dial(Painter& p, const gauge::DialScale<N>& s,
                const std::vector<std::pair<double, const char*>>& numbers, double minor_step,
                double green_from, double green_to, const char* line1, const char* line2) {
  // The face reaches 26 pixels beyond the x of the first and the last scale point, from row 3 down
  // to row 107.
  const double x0 = s.points[0].x - 26, x1 = s.points[N - 1].x + 26;
  p.rounded_rect(x0, 3, x1 - x0, 104, 8, kFace);
  const double lo = s.points[0].value, hi = s.points[N - 1].value;
  // The green range is drawn as dense short ticks, each step 1/200 of the whole scale. A range
  // whose end is not above its start, such as the fuel quantity dials' 0 to 0, draws none.
  if (green_to > green_from)
    for (double v = green_from; v < green_to; v += (hi - lo) / 200)
      flat_tick(p, s, v, 5, 2.2, kGreen, -1);
  // The 1e-9 lets the mark at hi be drawn even when repeated additions drift just past it.
  for (double v = lo; v <= hi + 1e-9; v += minor_step) flat_tick(p, s, v, 6, 1.6, kMarking);
  for (const auto& [value, text] : numbers) {
    // A lettered value gets a longer, thicker tick over the minor one, with its text beside it.
    flat_tick(p, s, value, 15, 2.8, kMarking);
    flat_number(p, s, value, 10, text, 11, kMarking);
  }
  const double cx = dial_centre(s).x;
  p.text(line1, Pt{cx, 62}, 9, kMarking, sans());
  // The second line, at row 76, is drawn only when line2 is not null.
  if (line2) p.text(line2, Pt{cx, 76}, 8, kMarking, sans());
}

Bitmap strip_background(const gauge::BitmapSize& size) {
  Bitmap bmp(size);
  Painter p(bmp);
  p.shaded_rect(0, 0, bmp.width, bmp.height, kPanel, kPanelDark);
  return bmp;
}

Bitmap engine_left() {
  Bitmap bmp = strip_background(bitmap::kEngineLeftFace);
  Painter p(bmp);
  // Oil temperature: minor marks every 10, green from 100 to 245.
  strip_dial(p, dial::kOilTemperatureF, {{75, "75"}, {180, "180"}, {260, "260"}}, 10, 100, 245,
             "OIL TEMP", "F");
  strip_dial(p, dial::kOilPressurePsi, {{25, "25"}, {60, "60"}, {90, "90"}}, 5, 60, 90, "OIL PRESS",
             "PSI");
  return bmp;
}

Bitmap engine_right() {
  Bitmap bmp = strip_background(bitmap::kEngineRightFace);
  Painter p(bmp);
  const std::vector<std::pair<double, const char*>> fuel{
      {0, "0"}, {10, "10"}, {20, "20"}, {25, "F"}};
  // The two fuel quantity dials share one list of numbers, in which the value 25 is lettered "F".
  strip_dial(p, dial::kLeftMainGal, fuel, 2.5, 0, 0, "FUEL LEFT MAIN", "US GAL");
  strip_dial(p, dial::kFuelPressure, {{0, "0"}, {5, "5"}, {8, "8"}, {10, "10"}}, 1, 0.5, 8,
             "FUEL PRESS", "PSI");
  strip_dial(p, dial::kRightMainGal, fuel, 2.5, 0, 0, "FUEL RIGHT MAIN", "US GAL");
  return bmp;
}

// Over the needles' pivot ends: nothing above row 93, a light line, a dark band.
Bitmap strip_cover() {
  Bitmap bmp(bitmap::kStripCover);
  Painter p(bmp);
  // Rows 0 to 92 are left unpainted. Rows 93 to 95 get the light line and rows 96 to 108 the dark
  // band.
  p.rect(0, 93, bmp.width, 3, Rgb{190, 190, 186});
  p.shaded_rect(0, 96, bmp.width, 13, Rgb{50, 50, 54}, Rgb{30, 30, 33});
  return bmp;
}

Bitmap thin_needle(const gauge::BitmapSize& size, int px, int py, double half,
                   Rgb colour = kMarking) {
  Bitmap bmp(size);
  const int w = bmp.width;
  Painter p(bmp);
  const Pt c = pixel_centre(px, py);
  // The needle lies along row py: full half-width at its left end, 0.8 of it 8 pixels from the
  // right, and a point at the right edge.
  p.polygon({{0.5, c.y - half},
             {w - 8.0, c.y - half * 0.8},
             {w - 0.5, c.y},
             {w - 8.0, c.y + half * 0.8},
             {0.5, c.y + half}},
            colour);
  return bmp;
}

Set outside_air() {
  const auto& s = dial::kOutsideAirF;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmap::kOutsideAirFace, 15, 7, c, 149, 135);
  Painter p(face);
  for (int f = -60; f <= 160; f += 5)
    p.tick(c, dial_angle(s, f), f % 10 == 0 ? 98 : 112, 128, f % 10 == 0 ? 2.6 : 1.6, kMarking);
  for (int f = -60; f <= 160; f += 20)
    p.text(std::to_string(f), polar(c, 84, dial_angle(s, f)), 12, kMarking);
  const Rgb celsius{120, 200, 230};
  for (int t = -50; t <= 70; t += 5) {
    // The Celsius ring is placed on the Fahrenheit scale at t * 1.8 + 32, so -40 C falls on -40 F
    // and 10 C on 50 F.
    const double deg = dial_angle(s, t * 1.8 + 32);
    p.tick(c, deg, t % 10 == 0 ? 56 : 62, 68, t % 10 == 0 ? 2.2 : 1.4, celsius);
    // Because C++ gives a negative remainder for a negative t, only 10, 30, 50 and 70 pass the
    // remainder test. -50 is added by name.
    if (t % 20 == 10 || t == -50) p.text(std::to_string(t), polar(c, 46, deg), 8, celsius, sans());
  }
  p.text("AIR TEMP", Pt{c.x, c.y + 40}, 10, kMarking);
  p.text("F", Pt{c.x + 30, c.y - 26}, 9, kMarking);
  p.text("C", Pt{c.x - 22, c.y - 10}, 8, celsius);
  Set set;
  set.push_back(std::move(face));
  {
    Bitmap b = thin_needle(bitmap::kOutsideAirNeedle, 10, 10, 2.4);
    Painter n(b);
    // A dark hub disc of radius 9 over the needle's pivot pixel.
    n.disc(pixel_centre(10, 10), 9, Rgb{64, 64, 68});
    set.push_back(std::move(b));
  }
  return set;
}

Set ammeter() {
  const auto& s = dial::kAmmeterAmps;
  Bitmap face = round_face(bitmap::kAmmeterFace, 15, 7, Pt{151, 151}, 149, 135);
  Painter p(face);
  const Pt c = dial_centre(s);
  // the scale points lie on an arc of nearly one radius; follow it between them
  auto r_of = [&](double v) { return scale_radius(s, v, 144.0); };
  for (int a = 0; a <= 60; a += 5) {
    // Major marks, numbered, fall at 0, 20, 40 and 60 amps.
    const bool major = a % 20 == 0;
    p.tick(c, dial_angle(s, a), r_of(a) - (major ? 15 : 7), r_of(a), major ? 3 : 1.8, kMarking);
    if (major) p.text(std::to_string(a), polar(c, r_of(a) - 26, dial_angle(s, a)), 13, kMarking);
  }
  p.text("AMPS", Pt{151, 150}, 12, kMarking);
  Set set;
  set.push_back(std::move(face));
  set.push_back(thin_needle(bitmap::kAmmeterNeedle, 1, 5, 2.2));
  return set;
}

// The compass card: headings falling from left to right, 1.6 pixels per
// degree, N centred at 37.5 and again at 613.5, one label every 30 degrees.
Bitmap compass_strip() {
  Bitmap bmp(bitmap::kCompassCard, Rgb{226, 222, 206});
  Painter p(bmp);
  // Heading 360 maps to 37.5 and heading 0 to 37.5 + 576 = 613.5. Heading 90 maps to 469.5.
  auto x_of = [](double heading) { return 37.5 + 1.6 * (360 - heading); };
  for (int h = 0; h <= 360; h += 5) {
    const double x = x_of(h);
    p.line(Pt{x, 0}, Pt{x, h % 10 == 0 ? 8.0 : 5.0}, h % 10 == 0 ? 1.6 : 1.1, Rgb{30, 30, 32});
  }
  // Thirteen labels for k * 30 from 0 to 360, so N appears at both ends.
  static const char* const kLabels[] = {"N",  "3",  "6", "E",  "12", "15", "S",
                                        "21", "24", "W", "30", "33", "N"};
  for (int k = 0; k <= 12; ++k) p.text(kLabels[k], Pt{x_of(k * 30.0), 19}, 10, Rgb{30, 30, 32});
  return bmp;
}

Set carb_heat_lever() {
  Set set;
  for (int frame = 0; frame < bitmap::kCarbHeatLever.frames; ++frame) {
    Bitmap b(bitmap::kCarbHeatLever.frame(frame));
    Painter p(b);
    p.rounded_rect(16, 4, 9, 204, 4, Rgb{26, 26, 28});  // the slot
    // Frame 0 puts the knob at row 30 with the rod running down to row 178. Frame 1 puts it at row
    // 180 with the rod running from row 8 down to it.
    const double y = frame == 0 ? 30 : 180;
    p.rect(18, frame == 0 ? y : 8, 5, frame == 0 ? 178 - y : y - 8, Rgb{150, 150, 156});
    p.shaded_disc(Pt{20.5, y}, 16, Rgb{110, 110, 116}, Rgb{30, 30, 34});
    p.text("H", Pt{20.5, y}, 10, kMarking);
    set.push_back(std::move(b));
  }
  return set;
}

Set primer() {
  Set set;
  for (int frame = 0; frame < bitmap::kPrimerKnob.frames; ++frame) {
    Bitmap b(bitmap::kPrimerKnob.frame(frame));
    Painter p(b);
    const Pt c{150, 100};
    p.disc(c, 34, Rgb{70, 70, 76});                                         // the bezel nut
    if (frame == 1) p.rect(c.x - 8, c.y - 60, 16, 60, Rgb{190, 190, 196});  // the plunger drawn out
    // In frame 1 the knob sits 60 pixels above the nut, at the end of the drawn-out plunger, and
    // is drawn larger (30 against 26).
    const Pt knob = frame == 0 ? c : Pt{c.x, c.y - 60};
    ridged_knob(p, knob, frame == 0 ? 26 : 30, Rgb{60, 60, 64});
    p.text("PRIME", Pt{c.x, 176}, 12, kMarking);
    set.push_back(std::move(b));
  }
  return set;
}

// A toggle switch seen from the front: the bat up or down.
Bitmap toggle(const gauge::BitmapSize& size, bool up) {
  Bitmap b(size);
  const int w = b.width, h = b.height;
  Painter p(b);
  const Pt c{w / 2.0, h / 2.0};
  p.shaded_disc(c, 14, Rgb{170, 170, 176}, Rgb{60, 60, 66});
  p.disc(c, 8, Rgb{40, 40, 44});
  // The bat's tip is 8 pixels from the top edge when up, or from the bottom edge when down.
  const double tip = up ? 8 : h - 8.0;
  p.polygon({{c.x - 4, c.y}, {c.x + 4, c.y}, {c.x + 6, tip}, {c.x - 6, tip}}, Rgb{205, 205, 210});
  p.disc(Pt{c.x, tip}, 6, Rgb{230, 230, 234});
  return b;
}

// The positions lettered upright around the escutcheon, each word kept clear
// of it by its own extent, so that START and OFF fit the frame.
Set key_switch() {
  static const char* const kPositions[] = {"OFF", "R", "L", "BOTH", "START"};
  static const double kBearing[] = {-60, -30, 0, 30, 60};
  constexpr double kEscutcheon = 56, kBarrel = 46, kKey = 40;
  constexpr double kLetterGap_px = 5, kCap_px = 10;
  Set set;
  const Pt c{100, 110};
  for (int frame = 0; frame < bitmap::kKeySwitch.frames; ++frame) {
    Bitmap b(bitmap::kKeySwitch.frame(frame));
    Painter p(b);
    p.disc(c, kEscutcheon, Rgb{60, 60, 64});
    for (int k = 0; k < 5; ++k) {
      const double half_width = sans_bold().width(kPositions[k], kCap_px) / 2;
      // The word's half-extent along its radius mixes half its width and half its cap height by
      // the bearing. At bearing 0 (L) this is 10 / 2 = 5, so its centre lies at 56 + 5 + 5 = 66.
      // At ±60 about 0.87 of the half-width counts.
      const double extent = std::abs(std::sin(radians(kBearing[k]))) * half_width +
                            std::abs(std::cos(radians(kBearing[k]))) * kCap_px / 2;
      p.text(kPositions[k],
             polar(c, kEscutcheon + kLetterGap_px + extent, from_bearing(kBearing[k])), kCap_px,
             kMarking, sans_bold());
    }
    p.shaded_disc(c, kBarrel, Rgb{140, 140, 146}, Rgb{40, 40, 44});
    // Frame k points the key at the bearing of kPositions[k], so the frames follow OFF, R, L,
    // BOTH, START.
    const double a = from_bearing(kBearing[frame]);
    // the key: a bow across the barrel along the pointing direction
    p.line(polar(c, kKey, a + 180), polar(c, kKey, a), 14, Rgb{200, 180, 90});
    // An arrowhead whose tip is 4 pixels beyond the key's end, with a base 8 pixels inside it and
    // 7 to each side.
    p.polygon({polar(c, kKey + 4, a), polar(polar(c, kKey - 8, a), 7, a + 90),
               polar(polar(c, kKey - 8, a), 7, a - 90)},
              Rgb{240, 220, 120});
    p.disc(c, 10, Rgb{90, 80, 40});
    set.push_back(std::move(b));
  }
  return set;
}

Bitmap gps_nav_button(const gauge::BitmapSize& size, const char* letter) {
  Bitmap b(size, Rgb{40, 40, 44});
  Painter p(b);
  p.rounded_rect(1, 1, 18, 17, 3, Rgb{70, 70, 76});
  p.text(letter, Pt{10, 9.5}, 10, kMarking);
  return b;
}

// Toggle65's face: a red power button.
Bitmap power_button() {
  Bitmap bmp(bitmap::kPowerButton);
  Painter p(bmp);
  const Pt c{9.5, 9.5};
  p.shaded_disc(c, 9.3, Rgb{235, 70, 60}, Rgb{120, 15, 10});
  // An arc band and a short vertical stroke above the centre, both light, make the power symbol on
  // the red button.
  p.arc_band(c, 3.6, 5.2, from_bearing(35), from_bearing(325), Rgb{250, 240, 240});
  p.line(Pt{9.5, 3}, Pt{9.5, 9}, 1.6, Rgb{250, 240, 240});
  return bmp;
}

}  // namespace

std::vector<Bitmap> engine_switches_set() {
  // The bitmaps are appended in this fixed order, so each one's place in the returned set follows
  // from the order of these calls.
  Set set;
  set.push_back(engine_left());
  set.push_back(strip_cover());
  set.push_back(thin_needle(bitmap::kStripNeedle, 8, 5, 2.0));
  set.push_back(engine_right());
  set.push_back(black(bitmap::kCompassBackground));  // compass: background, card, window
  set.push_back(compass_strip());
  set.push_back(window_rect(bitmap::kCompassCardWindow));
  set.push_back(black(bitmap::kCarbHeatBackground));  // carburettor heat
  add(set, carb_heat_lever());
  add(set, outside_air());
  add(set, ammeter());
  set.push_back(black(bitmap::kPrimerBackground));  // primer
  add(set, primer());
  set.push_back(black(bitmap::kWindowToggle));  // window toggles
  set.push_back(power_button());
  set.push_back(black(bitmap::kAvionicsBackground));  // avionics master: lever down, up
  set.push_back(toggle(bitmap::kAvionicsLeverDown, false));
  set.push_back(toggle(bitmap::kAvionicsLeverUp, true));
  set.push_back(black(bitmap::kKeySwitchBackground));  // key switch
  add(set, key_switch());
  set.push_back(gps_nav_button(bitmap::kGpsNavButtonN, "N"));
  set.push_back(gps_nav_button(bitmap::kGpsNavButtonG, "G"));
  set.push_back(black(bitmap::kPanelLightSpot));  // panel light click spot
  return set;
}

}  // namespace art
