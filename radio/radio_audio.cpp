// Gauge RadioAudio: the audio selector panel, three marker beacon lamps and
// seven lit push-buttons that show and toggle the host's audio sources.
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/module.h"
#include "frame/module_var.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/radio_bitmaps.h"
#include "radio/radio_gauges.h"

namespace radio {
namespace {

constexpr std::uint32_t kWidthMm = 200;
// All seven button lamps sit on this row. The click areas below use y 22 as well, except DME's,
// which starts at 21.
constexpr std::int32_t kButtonLampY = 22;

// make_lamp gives this one failure list, closed by an empty record, to all eight lamps, the marker
// icon included.
constexpr gauge::FailureRecord kLampFailures[] = {{20, 2}, {21, 2}, {}};

// Value 0 gives -1, no frame, so the lamp stays dark; a button lamp shows its
// one lit frame for 1, the marker icon its frames 0, 1, 2 for 1, 2, 3.
double GAUGE_CALL lamp_frame(gauge::IconElement* lamp) { return gauge::var_f64(lamp->source) - 1; }

// Every lamp is a lit icon without children whose frame comes from lamp_frame. Only the bitmap,
// position, variable and frame count differ between lamps.
constexpr gauge::IconElement make_lamp(const gauge::GaugeHeader* g, std::int32_t bitmap,
                                       std::int32_t x, std::int32_t y, std::uint32_t token,
                                       std::uint32_t frames) {
  return gauge::make_icon(g, nullptr,
                          {.first_bitmap = bitmap,
                           .frames = frames,
                           .x = x,
                           .y = y,
                           .image_flags = gauge::kImageFlagLit,
                           .token = token,
                           .callback = lamp_frame,
                           .failures = kLampFailures});
}

// Button lamps share the bitmap, its frame count and the row, so only x and the variable vary.
constexpr gauge::IconElement make_button_lamp(const gauge::GaugeHeader* g, std::int32_t x,
                                              std::uint32_t token) {
  return make_lamp(g, bitmap::kButtonLamp.number, x, kButtonLampY, token,
                   bitmap::kButtonLamp.frames);
}

// All of RadioAudio's records sit in one object so that they can point at one another. The
// background is the only root, and the eight lamps are its children.
struct RadioAudioRecords {
  gauge::StaticImageElement background;
  gauge::IconElement marker_lamps;
  // These are declared left to right except adf and marker: on the panel, adf sits at x 420, to
  // the right of the marker lamp at 375.
  gauge::IconElement com1, com2, nav1, nav2, dme, adf, marker;  // button lamps
  // Eight lamps plus the nullptr that ends the list.
  gauge::ElementHeader* background_children[9];
  gauge::ElementHeader* elements[2];
};

// self is the object being initialized; only the addresses of its members are taken, as a constant
// initializer allows.
constexpr RadioAudioRecords make_radio_audio(RadioAudioRecords& self) {
  using namespace gauge;
  const GaugeHeader* g = &radio_audio_header;
  return {
      .background = make_image(g, self.background_children, {.bitmap = bitmap::kAudioPanel.number}),
      .marker_lamps = make_lamp(g, bitmap::kMarkerLamps.number, 22, 26, var::kMarkerBeacon,
                                bitmap::kMarkerLamps.frames),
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

// constinit builds the records and their pointers to one another before any code runs.
constinit RadioAudioRecords radio_audio = make_radio_audio(radio_audio);

using gauge::click_event;
using gauge::mouse_group;
namespace event = gauge::event;

// The three marker groups carry only a help id and no action. Each click area is 16 by 24, the
// size of a button lamp, and sits at that lamp's x. COM 1 and COM 2 send select events; the other
// five send toggle events.
constexpr auto kMouseAreas = gauge::gauge_mouse_areas(
    0,
    // help only, over the marker lamp column
    mouse_group(19, 18, 14, 18, 0xAB49), mouse_group(19, 37, 14, 18, 0xAB47),
    mouse_group(19, 58, 14, 18, 0xAB48), click_event(154, 22, 16, 24, event::kAudioSelectCom1),
    click_event(197, 22, 16, 24, event::kAudioSelectCom2),
    click_event(241, 22, 16, 24, event::kNav1AudioToggle),
    click_event(285, 22, 16, 24, event::kNav2AudioToggle),
    click_event(330, 21, 16, 24, event::kDmeAudioToggle),
    click_event(375, 22, 16, 24, event::kMarkerAudioToggle),
    click_event(420, 22, 16, 24, event::kAdfAudioToggle));

}  // namespace

// The header and the records point at each other, and both are constant-initialized.
constinit gauge::GaugeHeader radio_audio_header =
    gauge::make_gauge_header("RadioAudio", radio_audio.elements, kWidthMm, kMouseAreas.data());

}  // namespace radio
