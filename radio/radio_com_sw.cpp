// Gauge RadioComSW: selects COM 1 (lever up) or COM 2 (lever down) on the audio
// panel. The lever shows its own last position, not the host's selection.
#include <cstdint>

#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "radio/knob.h"
#include "radio/radio_gauges.h"
#include "radio/radio_state.h"
#include "radio/switch_gauge.h"

namespace radio {
namespace {

template <std::int8_t Position, std::uint32_t SelectEvent>
std::int32_t GAUGE_CALL select_com(gauge::MousePoint*, std::uint32_t) {
  com_switch = Position;
  gauge::host::trigger_key_event(SelectEvent, 0);
  return 0;
}

constinit SwitchRecords radio_com_sw =
    make_switch(radio_com_sw, &radio_com_sw_header, 0, show_position<&com_switch>);

constexpr auto kMouseAreas = gauge::gauge_mouse_areas(
    0, gauge::click_handler(0, 0, 24, 19, select_com<1, gauge::event::kAudioSelectCom1>),
    gauge::click_handler(0, 20, 24, 19, select_com<0, gauge::event::kAudioSelectCom2>));

}  // namespace

constinit gauge::GaugeHeader radio_com_sw_header = gauge::make_gauge_header(
    "RadioComSW", radio_com_sw.elements, kSwitchWidthMm, kMouseAreas.data());

}  // namespace radio
