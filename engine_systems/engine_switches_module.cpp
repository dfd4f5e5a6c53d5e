// Module EngineSwitches: its gauge list, in order.
#include "engine_systems/carb_heat.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/engine_strips.h"
#include "engine_systems/switch_gauges.h"
#include "engine_systems/window_toggles.h"
#include "frame/module.h"

using namespace engine_systems;

// Each entry is a gauge's header, which its builder points at that gauge's own elements and mouse
// records, so a new gauge is added here by its header. Two files define carb_heat, and only the
// one built into this module is the one listed.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage = gauge::make_linkage(
    &engine_left.header, &compass.header, &engine_right.header, &carb_heat.header,
    &outside_air_temperature.header, &ammeter.header, &engine_primer.header,
    &avionics_switch.header, &toggle10.header, &toggle20.header, &toggle30.header, &toggle40.header,
    &toggle45.header, &toggle50.header, &toggle55.header, &toggle65.header, &toggle25.header,
    &toggle200.header, &toggle_open.header, &toggle_close.header, &key_switch.header,
    &panel_light_spot.header, &gps_nav_button.header);
