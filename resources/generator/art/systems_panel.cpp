// Bitmaps of module SystemsPanel: the switch row, the carburettor heat
// placard and lever, the fuel selector and the suction gauge.
#include <string>

#include "art/art_sets.h"
#include "dial_marks.h"
#include "draw/controls.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_systems_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace bitmap = engine_systems::bitmap::systems_panel;

// A thumbwheel seen edge-on in a slot, its ridges at one of two phases.
void thumbwheel(Painter& p, double x, double w, double h, int phase, Rgb body) {
  p.rounded_rect(x + w / 2 - 12, 8, 24, h - 40, 6, Rgb{16, 16, 18});
  p.shaded_rect(x + w / 2 - 9, 12, 18, h - 48, mix(body, Rgb{255, 255, 255}, 0.2),
                mix(body, Rgb{0, 0, 0}, 0.5));
  for (double y = 15 + phase * 4; y < h - 38; y += 8)
    p.rect(x + w / 2 - 9, y, 18, 2, mix(body, Rgb{0, 0, 0}, 0.6));
}

// A rocker switch filling its bitmap, off and on.
void add_rocker_frames(Set& set, const gauge::BitmapSize& off, const char* label) {
  for (int on = 0; on < off.frames; ++on) {
    Bitmap b(off.frame(on), kPanelDark);
    Painter n(b);
    rocker(n, 0, b.width, b.height, on, label, Rgb{60, 60, 64});
    set.push_back(std::move(b));
  }
}

Set switch_row() {
  Set set;
  Bitmap bg(bitmap::kSwitchRow);
  Painter p(bg);
  p.shaded_rect(0, 0, bg.width, bg.height, kPanel, kPanelDark);
  thumbwheel(p, 27, 61, 117, 0, Rgb{110, 110, 116});
  p.text("NAV LIGHTS", Pt{57, 96}, 6, kMarking, sans());
  p.text("DOME LIGHT", Pt{57, 106}, 6, kMarking, sans());
  thumbwheel(p, 470, 61, 117, 0, Rgb{80, 80, 84});  // painted, does nothing
  p.text("PANEL LIGHTS", Pt{500, 101}, 6, kMarking, sans());
  p.text("MASTER", Pt{144, 110}, 7, kMarking, sans());
  set.push_back(std::move(bg));
  // anti-collision and landing light, off and on
  add_rocker_frames(set, bitmap::kBeaconSwitch, "BCN");
  add_rocker_frames(set, bitmap::kLandingLightSwitch, "LAND");
  // master: B the left half, ALT the right half; frames 0 to 3
  for (int frame = 0; frame < bitmap::kMasterSwitch.frames; ++frame) {
    Bitmap b(bitmap::kMasterSwitch.frame(frame), kPanelDark);
    Painter n(b);
    rocker(n, 0, 36, 117, frame & 1, "B", Rgb{170, 40, 32});
    rocker(n, 36, 36, 117, frame & 2, "ALT", Rgb{170, 40, 32});
    set.push_back(std::move(b));
  }
  add_rocker_frames(set, bitmap::kFuelPumpSwitch, "FUEL PUMP");
  for (int k = 0; k < bitmap::kLightThumbwheel.frames; ++k) {
    Bitmap b(bitmap::kLightThumbwheel.frame(k));
    Painter n(b);
    thumbwheel(n, 0, 61, 117, k, Rgb{130, 130, 136});
    set.push_back(std::move(b));
  }
  return set;
}

// The placard's OFF and ON stand right of the lever's knob at either end of
// its travel, with room between them and the knob.
Set carb_heat() {
  constexpr double kKnobHalfWidth = 32, kKnobHalfHeight = 22;
  constexpr double kOffY = 50, kOnY = 330;  // the knob's middle at either end
  Set set;
  Bitmap placard(bitmap::kCarbHeatPlacard);
  Painter p(placard);
  p.rounded_rect(0, 0, placard.width, placard.height, 10, kPanel);
  p.rounded_rect(80, 20, 40, 342, 12, Rgb{16, 16, 18});  // the lever slot
  p.text("OFF", Pt{168, kOffY}, 18, kMarking);
  p.text("CARB.", Pt{160, 176}, 16, kMarking);
  p.text("HEAT", Pt{160, 202}, 16, kMarking);
  p.text("ON", Pt{166, kOnY}, 18, kMarking);
  set.push_back(std::move(placard));
  for (int on = 0; on < bitmap::kCarbHeatLever.frames; ++on) {
    Bitmap b(bitmap::kCarbHeatLever.frame(on));
    Painter n(b);
    const double y = on ? kOnY : kOffY;
    n.rect(94, on ? 30 : y, 12, on ? y - 30 : 352 - y, Rgb{170, 170, 176});
    n.rounded_rect(100 - kKnobHalfWidth, y - kKnobHalfHeight, 2 * kKnobHalfWidth,
                   2 * kKnobHalfHeight, 12, Rgb{40, 40, 44});
    n.rounded_rect(100 - kKnobHalfWidth + 3, y - kKnobHalfHeight + 3, 2 * kKnobHalfWidth - 6,
                   2 * kKnobHalfHeight - 6, 10, Rgb{75, 75, 80});
    n.text("HEAT", Pt{100, y}, 10, kMarking);
    set.push_back(std::move(b));
  }
  return set;
}

// The dial's ring leaves the placard's corners free for the lettering of the
// two side positions, above their marks.
Set fuel_selector() {
  constexpr double kRingOuter = 112, kRingInner = 108;
  Set set;
  const Pt c{171, 190};
  Bitmap placard(bitmap::kFuelSelectorPlacard);
  Painter p(placard);
  p.rounded_rect(0, 0, placard.width, placard.height, 14, kPanel);
  p.disc(c, kRingOuter, Rgb{210, 205, 190});
  p.disc(c, kRingInner, Rgb{40, 40, 44});
  p.text("L TANK", Pt{c.x, 28}, 14, kMarking);
  p.text("25 GAL", Pt{c.x, 48}, 11, kMarking);
  p.text("R TANK", Pt{304, 118}, 11, kMarking);
  p.text("25 GAL", Pt{304, 134}, 10, kMarking);
  p.text("FUEL", Pt{38, 118}, 13, kRed);
  p.text("OFF", Pt{38, 136}, 13, kRed);
  for (double b : {0.0, 90.0, 270.0})
    p.tick(c, from_bearing(b), kRingInner - 16, kRingInner, 5, kMarking);
  set.push_back(std::move(placard));
  const double headings[] = {270, 0, 90};  // frames: off (left), left tank (up), right tank (right)
  for (int frame = 0; frame < bitmap::kFuelSelectorHandle.frames; ++frame) {
    Bitmap b(bitmap::kFuelSelectorHandle.frame(frame));
    Painter n(b);
    selector_handle(n, c, 100, from_bearing(headings[frame]));
    set.push_back(std::move(b));
  }
  return set;
}

Set suction() {
  const auto& s = engine_systems::dial::kSuctionInHg;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmap::kSuctionFace, 15, 7, Pt{151, 145}, 143, 130);
  Painter p(face);
  auto r_of = [&](double v) { return scale_radius(s, v, 80.0); };
  p.arc_band(c, 72, 80, dial_angle(s, 4.5), dial_angle(s, 5.5), kGreen);
  for (double v = 2; v <= 8.01; v += 0.5) {
    const bool major = std::fmod(v, 2.0) == 0;
    p.tick(c, dial_angle(s, v), r_of(v) - (major ? 15 : 7), r_of(v), major ? 3 : 1.8, kMarking);
    if (major)
      p.text(std::to_string(static_cast<int>(v)), polar(c, r_of(v) + 14, dial_angle(s, v)), 14,
             kMarking);
  }
  p.text("SUCTION", Pt{c.x, c.y + 40}, 11, kMarking);
  p.text("IN HG", Pt{c.x, c.y + 56}, 9, kMarking, sans());
  Set set;
  set.push_back(std::move(face));
  Bitmap needle(bitmap::kSuctionNeedle);
  Painter n(needle);
  const Pt pc = pixel_centre(40, 14);
  blade(n, pc.y, {6, 3}, {pc.x, 2.6}, {100, 1.6}, 109.5, Rgb{236, 236, 232});
  n.disc(pc, 12, Rgb{56, 56, 60});
  set.push_back(std::move(needle));
  return set;
}

}  // namespace

std::vector<Bitmap> systems_panel_set() {
  Set set;
  add(set, switch_row());
  add(set, carb_heat());
  add(set, fuel_selector());
  add(set, suction());
  return set;
}

}  // namespace art
