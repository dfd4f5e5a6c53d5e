// swgpsnav: the GPS/NAV source button, lettered N or G.
#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/switch_gauges.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {

constinit gauge::IconGauge<1, 1> gps_nav_button = gauge::make_icon_gauge<1, 1>(
    gps_nav_button,
    {.name = "swgpsnav",
     .width_mm = 30,
     .help_id = 0xab4d,
     .background = bitmap::engine_switches::kGpsNavButtonN.number,
     .icons = {{.first_bitmap = bitmap::engine_switches::kGpsNavButtonN.number,  // N, G
                .frames = 2,  // two table entries: the frames differ in depth
                .token = gauge::var::kGpsNavSource}},
     .areas = {gauge::click_event(0, 0, 20, 20, gauge::event::kGpsNavToggle)}});

}  // namespace engine_systems
