// Gauge RadioAudio: the audio selector panel, three marker beacon lamps and
// seven lit push-buttons that show and toggle the host's audio sources.
#include <cstdint>

#include "frame/module.h"
#include "frame/module_var.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/radio_elements.h"
#include "radio/radio_gauges.h"

namespace radio {
namespace {

constexpr std::uint32_t kWidthMm = 200;
constexpr std::int32_t kButtonLampBitmap = 342;
constexpr std::int32_t kButtonLampY = 22;

constexpr gauge::FailureRecord kLampFailures[] = {{20, 2}, {21, 2}, {}};

// Value 0 gives -1, no frame, so the lamp stays dark; a button lamp shows its
// one lit frame for 1, the marker icon its frames 0, 1, 2 for 1, 2, 3.
double GAUGE_CALL lamp_frame(gauge::IconElement* lamp) { return gauge::var_f64(lamp->source) - 1; }

constexpr gauge::IconElement make_lamp(const gauge::GaugeHeader* g, std::int32_t bitmap,
                                       std::int32_t x, std::int32_t y, std::uint32_t token,
                                       std::uint32_t frames) {
  return make_icon(g, {.first_bitmap = bitmap,
                       .x = x,
                       .y = y,
                       .token = token,
                       .frames = frames,
                       .callback = lamp_frame,
                       .failures = kLampFailures,
                       .image_flags = gauge::kImageFlagLit});
}

constexpr gauge::IconElement make_button_lamp(const gauge::GaugeHeader* g, std::int32_t x,
                                              std::uint32_t token) {
  return make_lamp(g, kButtonLampBitmap, x, kButtonLampY, token, 1);
}

struct RadioAudioRecords {
  gauge::StaticImageElement background;
  gauge::IconElement marker_lamps;
  gauge::IconElement com1, com2, nav1, nav2, dme, adf, marker;  // button lamps
  gauge::ElementHeader* background_children[9];
  gauge::ElementHeader* elements[2];
};

constexpr RadioAudioRecords make_radio_audio(RadioAudioRecords& self) {
  using namespace gauge;
  const GaugeHeader* g = &radio_audio_header;
  return {
      .background = make_background(g, 336, kImageFlag1, self.background_children),
      // 338 blue, 339 amber (M), 340 white (A)
      .marker_lamps = make_lamp(g, 338, 22, 26, var::kMarkerBeacon, 3),
      .com1 = make_button_lamp(g, 154, var::kAudioCom1),
      .com2 = make_button_lamp(g, 197, var::kAudioCom2),
      .nav1 = make_button_lamp(g, 241, var::kAudioNav1),
      .nav2 = make_button_lamp(g, 285, var::kAudioNav2),
      .dme = make_button_lamp(g, 330, var::kAudioDme),
      .adf = make_button_lamp(g, 420, var::kAudioAdf),
      .marker = make_button_lamp(g, 375, var::kAudioMarker),
      .background_children = {&self.marker_lamps.common, &self.com1.common, &self.com2.common,
                              &self.nav1.common, &self.nav2.common, &self.dme.common,
                              &self.adf.common, &self.marker.common, nullptr},
      .elements = {&self.background.common, nullptr},
  };
}

constinit RadioAudioRecords radio_audio = make_radio_audio(radio_audio);

using gauge::kCursorHand;
using gauge::kMouseLeftPress;
using gauge::mouse_end_parent;
using gauge::mouse_event;
using gauge::mouse_parent;
namespace event = gauge::event;

constexpr gauge::MouseRect kMouseAreas[] = {
    gauge::mouse_whole_gauge(),
    // help only, over the marker lamp column
    mouse_parent(19, 18, 14, 18, 0xAB49),
    mouse_end_parent(),
    mouse_parent(19, 37, 14, 18, 0xAB47),
    mouse_end_parent(),
    mouse_parent(19, 58, 14, 18, 0xAB48),
    mouse_end_parent(),
    mouse_event(154, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kAudioSelectCom1),
    mouse_event(197, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kAudioSelectCom2),
    mouse_event(241, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kNav1AudioToggle),
    mouse_event(285, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kNav2AudioToggle),
    mouse_event(330, 21, 16, 24, kCursorHand, kMouseLeftPress, event::kDmeAudioToggle),
    mouse_event(375, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kMarkerAudioToggle),
    mouse_event(420, 22, 16, 24, kCursorHand, kMouseLeftPress, event::kAdfAudioToggle),
    mouse_end_parent(),
    gauge::mouse_end(),
};

}  // namespace

constinit gauge::GaugeHeader radio_audio_header =
    gauge::make_gauge_header("RadioAudio", radio_audio.elements, kWidthMm, kMouseAreas);

}  // namespace radio
