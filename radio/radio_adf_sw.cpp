// Gauge RadioAdfSW: shows and toggles the ADF audio. The lever follows the
// host's value, in step with the ADF button lamp of the audio panel.
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/radio_gauges.h"
#include "radio/switch_gauge.h"

namespace radio {
namespace {

constinit SwitchRecords radio_adf_sw =
    make_switch(radio_adf_sw, &radio_adf_sw_header, gauge::var::kAudioAdf, nullptr);

constexpr auto kMouseAreas =
    gauge::gauge_mouse_areas(0, gauge::click_event(0, 0, 24, 39, gauge::event::kAdfAudioToggle));

}  // namespace

constinit gauge::GaugeHeader radio_adf_sw_header = gauge::make_gauge_header(
    "RadioAdfSW", radio_adf_sw.elements, kSwitchWidthMm, kMouseAreas.data());

}  // namespace radio
