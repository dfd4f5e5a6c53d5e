// Module SystemsPanel: its gauge list, in order.
#include "engine_systems/carb_heat.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/systems_panel_gauges.h"
#include "frame/module.h"

using namespace engine_systems;

// The exported table of the module's four gauges is built from their headers, and the argument
// order is the list's order.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage = gauge::make_linkage(
    &switch_row.header, &carb_heat.header, &fuel_selector_vc.header, &suction.header);
