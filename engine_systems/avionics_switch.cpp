// SWavionics: the avionics master toggle. The switch row of SystemsPanel
// drives the same variable from the master switch.
#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/switch_gauges.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {

constinit gauge::IconGauge<1, 1> avionics_switch = gauge::make_icon_gauge<1, 1>(
    avionics_switch,
    {.name = "SWavionics",
     .width_mm = 50,
     .help_id = 0xab0f,
     .background = bitmap::engine_switches::kAvionicsBackground.number,
     .icons = {{.first_bitmap =
                    bitmap::engine_switches::kAvionicsLeverDown.number,  // lever down, lever up
                .frames = 2,  // two table entries: the frames differ in depth
                .token = gauge::var::kAvionicsMaster}},
     .areas = {gauge::click_event(10, 10, 50, 50, gauge::event::kAvionicsMaster)}});

}  // namespace engine_systems
