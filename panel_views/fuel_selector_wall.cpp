// PanelL: the fuel selector on the left side wall, with the same handle
// picture as the selector of SystemsPanel.
#include <cstdint>

#include "engine_systems/fuel_selector.h"
#include "frame/icon_gauge.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "panel_views/panel_left_gauges.h"
#include "panel_views/panel_views_bitmaps.h"

namespace panel_views {
namespace {

using gauge::click_event;

// The window number handed to window_toggle_area for the 46-pixel square at 430,23, the last of
// the gauge's four areas.
constexpr std::uint32_t kOwnWindow = 40;

}  // namespace

// The template counts are one icon and four areas, and the lists must hold exactly that many. The
// handle's frame comes from engine_systems::fuel_selector_frame reading kFuelSelector, which gives
// off, left tank or right tank. Three click areas send those three selections, and the off area
// starts at the handle's x of 103.
constinit gauge::IconGauge<1, 4> fuel_selector_wall = gauge::make_icon_gauge<1, 4>(
    fuel_selector_wall, {.name = "PanelL",
                         .width_mm = 500,
                         .help_id = 0xab2d,
                         .background = bitmap::left::kSideWall.number,
                         .icons = {{.first_bitmap = bitmap::left::kFuelSelectorHandle.number,
                                    .frames = bitmap::left::kFuelSelectorHandle.frames,
                                    .x = 103,
                                    .y = 45,
                                    .token = gauge::var::kFuelSelector,
                                    .callback = engine_systems::fuel_selector_frame}},
                         .areas = {click_event(103, 200, 120, 70, gauge::event::kFuelSelectorOff),
                                   click_event(250, 40, 80, 120, gauge::event::kFuelSelectorLeft),
                                   click_event(320, 190, 120, 70, gauge::event::kFuelSelectorRight),
                                   gauge::window_toggle_area<kOwnWindow>(430, 23, 46, 46)}});

}  // namespace panel_views
