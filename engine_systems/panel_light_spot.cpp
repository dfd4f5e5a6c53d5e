// swPanellightVC: an invisible click spot over the panel light switch.
#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/switch_gauges.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"

namespace engine_systems {

constinit ClickImageGauge panel_light_spot = make_click_image_gauge(
    panel_light_spot, "swPanellightVC", 30, bitmap::engine_switches::kPanelLightSpot.number, 0xab40,
    gauge::click_event(0, 0, 70, 70, gauge::event::kPanelLightsToggle));

}  // namespace engine_systems
