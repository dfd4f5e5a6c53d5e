// Fuel_SelectorVC: the fuel tank selector with its placard.
#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/fuel_selector.h"
#include "engine_systems/systems_panel_gauges.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {

// One icon and three click areas, one over each handle position, and each area sends its own
// position's event. The frame comes from fuel_selector_frame rather than straight from the
// variable, and the three frames match the handle bitmap.
constinit gauge::IconGauge<1, 3> fuel_selector_vc = gauge::make_icon_gauge<1, 3>(
    fuel_selector_vc,
    {.name = "Fuel_SelectorVC",
     .width_mm = 150,
     .help_id = 0xab2d,
     .background = bitmap::systems_panel::kFuelSelectorPlacard.number,
     .icons = {{.first_bitmap = bitmap::systems_panel::kFuelSelectorHandle
                                    .number,  // off, left tank, right tank
                .frames = bitmap::systems_panel::kFuelSelectorHandle.frames,
                .token = gauge::var::kFuelSelector,
                .callback = fuel_selector_frame}},
     .areas = {gauge::click_event(0, 150, 100, 70, gauge::event::kFuelSelectorOff),
               gauge::click_event(140, 0, 70, 100, gauge::event::kFuelSelectorLeft),
               gauge::click_event(250, 140, 90, 70, gauge::event::kFuelSelectorRight)}});

}  // namespace engine_systems
