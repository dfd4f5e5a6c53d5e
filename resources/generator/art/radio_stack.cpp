// Bitmaps of module RadioStack: the stacked panel of radioMain with its digit
// strips, knobs, transfer button and reply lamp; the ADF receiver, the audio
// panel and the two small switches.
#include <cmath>
#include <string>

#include "art/art_sets.h"
#include "draw/kit.h"
#include "radio/radio_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace bitmap = radio::bitmap;

constexpr Rgb kFacePlate{44, 45, 48};

// One radio unit: a plate with a darker edge and its name.
void unit(Painter& p, double x, double y, double w, double h) {
  p.rounded_rect(x, y, w, h, 6, Rgb{20, 20, 22});
  p.shaded_rect(x + 3, y + 3, w - 6, h - 6, Rgb{62, 63, 67}, kFacePlate);
  for (Pt s : {Pt{x + 10, y + 10}, Pt{x + w - 10, y + 10}, Pt{x + 10, y + h - 10},
               Pt{x + w - 10, y + h - 10}})
    screw(p, s, 4);
}

// The dark recess behind a row of drums, the leading 1 and the decimal point.
void drum_window(Painter& p, double x0, double x1, double y, double h, double point_x,
                 bool leading_one) {
  p.rounded_rect(x0 - 4, y - 4, x1 - x0 + 8, h + 8, 3, Rgb{90, 90, 96});
  p.rect(x0, y, x1 - x0, h, Rgb{10, 10, 11});
  if (leading_one) p.text("1", Pt{x0 + 9, y + h / 2}, 17, kMarking);
  if (point_x > 0) p.disc(Pt{point_x, y + h - 6}, 2, kMarking);
}

// A knob's frame: its labels on an arc above and the knob turned to one of them.
Bitmap selector_frame(const gauge::BitmapSize& size, Pt knob, double r,
                      const std::vector<const char*>& labels, double spread_deg, int position,
                      double cap) {
  Bitmap b(size);
  Painter p(b);
  const int n = static_cast<int>(labels.size());
  for (int k = 0; k < n; ++k) {
    const double bearing = -spread_deg / 2 + spread_deg * k / (n - 1);
    p.text(labels[k], polar(knob, r + cap + 6, from_bearing(bearing)), cap,
           k == position ? Rgb{255, 255, 255} : Rgb{170, 170, 170}, sans_bold());
    p.tick(knob, from_bearing(bearing), r + 1, r + 4, 1.6, kMarking);
  }
  const double bearing = -spread_deg / 2 + spread_deg * position / (n - 1);
  pointer_knob(p, knob, r, from_bearing(bearing));
  return b;
}

// The transponder's mode knob: its five positions lettered around the knob
// from its left (OFF) over the top to its right (TEST), each word kept clear
// of the knob's ring by its own extent, so that even TEST fits the frame; the
// position the knob points at is lettered white, the others grey.
Bitmap mode_knob_frame(const gauge::BitmapSize& size, int position) {
  static const char* const kModes[] = {"OFF", "SBY", "ON", "ALT", "TEST"};
  constexpr Pt kKnob{52, 42};
  constexpr double kKnobRadius = 17;
  constexpr double kLetterGap_px = 6;  // between the ring's marks and the nearest letter
  constexpr double kCap_px = 7;
  Bitmap b(size);
  Painter p(b);
  for (int k = 0; k < 5; ++k) {
    const double bearing = -90 + 45.0 * k;
    const double half_width = sans_bold().width(kModes[k], kCap_px) / 2;
    // the distance from a word's middle to its edge facing the knob
    const double extent = std::abs(std::sin(radians(bearing))) * half_width +
                          std::abs(std::cos(radians(bearing))) * kCap_px / 2;
    p.tick(kKnob, from_bearing(bearing), kKnobRadius + 1, kKnobRadius + 4, 1.6, kMarking);
    p.text(kModes[k], polar(kKnob, kKnobRadius + kLetterGap_px + extent, from_bearing(bearing)),
           kCap_px, k == position ? Rgb{255, 255, 255} : Rgb{150, 150, 150}, sans_bold());
  }
  pointer_knob(p, kKnob, kKnobRadius, from_bearing(-90 + 45.0 * position));
  return b;
}

Bitmap radio_panel() {
  Bitmap bmp(bitmap::kRadioPanel);
  Painter p(bmp);
  p.rect(0, 0, bmp.width, bmp.height, Rgb{30, 30, 33});
  // COM 1 and NAV 1
  unit(p, 2, 2, 596, 254);
  p.line(Pt{300, 14}, Pt{300, 244}, 2, Rgb{28, 28, 30});
  p.text("COM 1", Pt{90, 30}, 12, kMarking);
  p.text("NAV 1", Pt{365, 30}, 12, kMarking);
  drum_window(p, 38, 146, 65, 30, 99, true);
  drum_window(p, 311, 419, 65, 30, 372, true);
  p.text("MHz", Pt{90, 112}, 8, kMarking, sans());
  p.text("MHz", Pt{365, 112}, 8, kMarking, sans());
  for (double x : {90.0, 365.0}) {
    ridged_knob(p, Pt{x, 200}, 24);
    p.text("VOL", Pt{x, 236}, 8, kMarking, sans());
  }
  p.text("PULL IDENT", Pt{490, 236}, 7, kMarking, sans());
  // COM 2: two displays, power knob and transfer button
  unit(p, 2, 260, 596, 134);
  p.text("COM 2", Pt{40, 274}, 10, kMarking);
  for (double x : {60.0, 220.0}) {
    p.rounded_rect(x - 4, 282, 128, 38, 3, Rgb{90, 90, 96});
    p.rect(x, 286, 120, 30, Rgb{150, 168, 132});  // the display glass, dark digits on it
  }
  p.text("USE", Pt{120, 330}, 8, kMarking, sans());
  p.text("STBY", Pt{280, 330}, 8, kMarking, sans());
  p.text("PWR", Pt{435, 382}, 8, kMarking, sans());
  p.text("XFR", Pt{204, 388}, 7, kMarking, sans());
  // transponder
  unit(p, 2, 398, 596, 137);
  p.text("XPDR", Pt{40, 412}, 10, kMarking);
  for (double x : {62.0, 170.0, 274.0, 376.0}) {
    drum_window(p, x, x + 18, 421, 24, 0, false);
    ridged_knob(p, Pt{x + 23, 483}, 20);
  }
  p.disc(Pt{514, 423.5}, 15, Rgb{20, 20, 22});  // reply lamp housing
  p.disc(Pt{514, 423.5}, 11, Rgb{70, 50, 20});
  p.text("REPLY", Pt{470, 424}, 7, kMarking, sans());
  return bmp;
}

Set radio_main() {
  Set set;
  set.push_back(radio_panel());
  set.push_back(digit_strip(bitmap::kFrequencyDrumStrip, kMarking, Rgb{22, 22, 24}, 16));
  set.push_back(window_rect(bitmap::kFrequencyDrumWindow));
  for (int k = 0; k < bitmap::kCom1Knob.frames; ++k)
    set.push_back(selector_frame(bitmap::kCom1Knob.frame(k), Pt{57, 44}, 20, {"OFF", "ON", "TEST"},
                                 90, k, 6));
  for (int k = 0; k < bitmap::kCom2PowerKnob.frames; ++k)
    set.push_back(
        selector_frame(bitmap::kCom2PowerKnob.frame(k), Pt{30, 33}, 14, {"OFF", "ON"}, 80, k, 5));
  for (int pressed = 0; pressed < bitmap::kCom2TransferButton.frames; ++pressed) {
    Bitmap b(bitmap::kCom2TransferButton.frame(pressed));
    Painter p(b);
    p.rounded_rect(0.5, 0.5, 51, 32, 6, Rgb{18, 18, 20});
    p.rounded_rect(3, 3, 46, 27, 5, pressed ? Rgb{60, 60, 64} : Rgb{105, 105, 110});
    const Rgb arrow = pressed ? Rgb{190, 190, 190} : kMarking;
    p.line(Pt{14, 16.5}, Pt{38, 16.5}, 2.4, arrow);
    p.polygon({{9, 16.5}, {16, 11}, {16, 22}}, arrow);
    p.polygon({{43, 16.5}, {36, 11}, {36, 22}}, arrow);
    set.push_back(std::move(b));
  }
  set.push_back(digit_strip(bitmap::kTransponderDrumStrip, kMarking, Rgb{22, 22, 24}, 13));
  set.push_back(window_rect(bitmap::kTransponderDrumWindow));
  {
    Bitmap b(bitmap::kReplyLamp);
    Painter p(b);
    lit_lens(p, Pt{13, 14.5}, 11, Rgb{250, 170, 40});
    set.push_back(std::move(b));
  }
  for (int k = 0; k < bitmap::kTransponderModeKnob.frames; ++k)
    set.push_back(mode_knob_frame(bitmap::kTransponderModeKnob.frame(k), k));
  for (int k = 0; k < bitmap::kNav1Knob.frames; ++k)
    set.push_back(selector_frame(bitmap::kNav1Knob.frame(k), Pt{57, 44}, 20,
                                 {"OFF", "VOICE", "IDENT"}, 100, k, 6));
  return set;
}

Set radio_adf() {
  Set set;
  Bitmap bmp(bitmap::kAdfPanel);
  Painter p(bmp);
  p.rect(0, 0, bmp.width, bmp.height, Rgb{30, 30, 33});
  unit(p, 2, 2, 496, 107);
  p.text("ADF", Pt{60, 30}, 14, kMarking);
  p.text("kHz", Pt{208, 68}, 8, kMarking, sans());
  p.rounded_rect(156, 9, 104, 48, 3, Rgb{90, 90, 96});
  p.rect(160, 13, 96, 40, Rgb{12, 10, 8});
  set.push_back(std::move(bmp));
  for (int k = 0; k < bitmap::kAdfPowerKnob.frames; ++k)
    set.push_back(
        selector_frame(bitmap::kAdfPowerKnob.frame(k), Pt{25.5, 33}, 14, {"OFF", "ON"}, 80, k, 5));
  return set;
}

Set radio_audio() {
  Set set;
  Bitmap bmp(bitmap::kAudioPanel);
  Painter p(bmp);
  p.rect(0, 0, bmp.width, bmp.height, Rgb{30, 30, 33});
  unit(p, 2, 2, 599, 122);
  // the marker lamp column: blue (O), amber (M), white (A), each where its
  // help area is and inside the lamp icon's frame (corner 22, 26)
  constexpr Pt kLampCorner{22, 26};
  constexpr double kLampRadius = 5;
  const Pt lamp[] = {Pt{27.5, 31}, Pt{27.5, 46}, Pt{27.5, 67}};
  const char* const lamp_label[] = {"O", "M", "A"};
  for (int k = 0; k < 3; ++k) {
    p.disc(lamp[k], kLampRadius + 2.5, Rgb{18, 18, 20});
    p.disc(lamp[k], kLampRadius, Rgb{55, 55, 58});
    p.text(lamp_label[k], Pt{lamp[k].x + 16, lamp[k].y}, 8, kMarking);
  }
  p.text("MKR", Pt{31, 90}, 7, kMarking, sans());
  struct Button {
    double x;
    const char* label;
  };
  for (Button b : {Button{154, "COM 1"},
                   {197, "COM 2"},
                   {241, "NAV 1"},
                   {285, "NAV 2"},
                   {330, "DME"},
                   {375, "MKR"},
                   {420, "ADF"}}) {
    p.rounded_rect(b.x - 8, 16, 32, 52, 4, Rgb{18, 18, 20});
    p.rounded_rect(b.x - 5, 19, 26, 46, 3, Rgb{80, 80, 86});
    p.rect(b.x, 22, 16, 24, Rgb{50, 56, 50});  // unlit lens
    p.text(b.label, Pt{b.x + 8, 82}, 7, kMarking, sans());
  }
  p.text("AUDIO", Pt{520, 50}, 12, kMarking);
  set.push_back(std::move(bmp));
  const Rgb lit[] = {Rgb{60, 120, 255}, Rgb{250, 180, 40}, Rgb{245, 245, 240}};
  for (int k = 0; k < bitmap::kMarkerLamps.frames; ++k) {
    Bitmap b(bitmap::kMarkerLamps.frame(k));
    Painter n(b);
    lit_lens(n, Pt{lamp[k].x - kLampCorner.x, lamp[k].y - kLampCorner.y}, kLampRadius, lit[k]);
    set.push_back(std::move(b));
  }
  {
    Bitmap b(bitmap::kButtonLamp, Rgb{150, 240, 150});
    Painter n(b);
    n.rect(2, 2, 12, 20, Rgb{210, 255, 200});
    set.push_back(std::move(b));
  }
  return set;
}

// The small toggle switches: a plate lettered COM 1 / COM 2 and the lever.
Set radio_switches() {
  Set set;
  {
    Bitmap b(bitmap::kSwitchBase);
    Painter p(b);
    p.rounded_rect(0.5, 0.5, 24, 39, 3, Rgb{40, 40, 44});
    p.disc(Pt{12.5, 20}, 6, Rgb{20, 20, 22});
    set.push_back(std::move(b));
  }
  for (int up = 0; up < bitmap::kSwitchLever.frames; ++up) {
    Bitmap b(bitmap::kSwitchLever.frame(up));
    Painter p(b);
    p.shaded_disc(Pt{12.5, 20}, 6, Rgb{180, 180, 186}, Rgb{70, 70, 76});
    const double tip = up ? 6 : 34;
    p.polygon({{10.5, 20}, {14.5, 20}, {15.5, tip}, {9.5, tip}}, Rgb{210, 210, 214});
    p.disc(Pt{12.5, tip}, 4, Rgb{235, 235, 238});
    set.push_back(std::move(b));
  }
  return set;
}

}  // namespace

std::vector<Bitmap> radio_stack_set() {
  Set set;
  add(set, radio_main());
  add(set, radio_adf());
  add(set, radio_audio());
  add(set, radio_switches());
  return set;
}

}  // namespace art
