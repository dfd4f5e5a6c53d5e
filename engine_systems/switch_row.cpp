// Switch: the row of split master switch, electric fuel pump, landing light,
// anti-collision light and the light thumbwheel at its left end.
#include <cstdint>

#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/master_switch.h"
#include "engine_systems/systems_panel_gauges.h"
#include "frame/element_builders.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

using namespace gauge;

// One switch: a group with its help id around one click area.
constexpr std::int32_t kRowHeight = 117;

// Builds one switch's mouse group, which spans x to x + width over the whole row height. It holds
// a single click area at its origin, click_width wide and one pixel short of the row. Example: the
// battery half at x 108 with width 36 gets a 35 by 116 click area. The alternator group begins at
// 143, where the battery group ends, so the two halves sit side by side under the one master
// switch icon drawn at 108.
constexpr auto one_switch(std::int32_t x, std::int32_t width, std::uint32_t help_id,
                          std::int32_t click_width, std::uint32_t event_id) {
  return mouse_group(x, 0, width, kRowHeight, help_id,
                     click_event(0, 0, click_width, kRowHeight - 1, event_id));
}

}  // namespace

// The header passes avionics_follower as the gauge callback. The background is the only root, and
// its null-terminated children are the five icons. The master switch icon has no token and takes
// its frame from master_switch_frame; each other icon shows the frame its token selects. There are
// six mouse groups, one per click. The master switch gets two, battery then alternator. Each other
// group starts at its icon's x, but the thumbwheel's 50-pixel click covers only part of its
// 61-pixel group.
constinit SwitchRow switch_row = {
    .header = make_gauge_header("Switch", switch_row.roots, 184, switch_row.mouse.items,
                                avionics_follower),
    .background = make_image(&switch_row.header, switch_row.background_children,
                             {.bitmap = bitmap::systems_panel::kSwitchRow.number}),
    .master_switch = make_icon(
        &switch_row.header, nullptr,
        {.first_bitmap = bitmap::systems_panel::kMasterSwitch.number,  // off, B, A-T, both
         .frames = bitmap::systems_panel::kMasterSwitch.frames,
         .x = 108,
         .callback = master_switch_frame}),
    .fuel_pump = make_icon(&switch_row.header, nullptr,
                           {.first_bitmap = bitmap::systems_panel::kFuelPumpSwitch.number,
                            .frames = bitmap::systems_panel::kFuelPumpSwitch.frames,
                            .x = 197,
                            .token = var::kFuelPumpSwitch}),
    .landing_light = make_icon(&switch_row.header, nullptr,
                               {.first_bitmap = bitmap::systems_panel::kLandingLightSwitch.number,
                                .frames = bitmap::systems_panel::kLandingLightSwitch.frames,
                                .x = 275,
                                .token = var::kLandingLightSwitch}),
    .anti_collision_light = make_icon(&switch_row.header, nullptr,
                                      {.first_bitmap = bitmap::systems_panel::kBeaconSwitch.number,
                                       .frames = bitmap::systems_panel::kBeaconSwitch.frames,
                                       .x = 354,
                                       .token = var::kBeaconLightSwitch}),
    .light_thumbwheel = make_icon(&switch_row.header, nullptr,
                                  {.first_bitmap = bitmap::systems_panel::kLightThumbwheel.number,
                                   .frames = bitmap::systems_panel::kLightThumbwheel.frames,
                                   .x = 27,
                                   .token = var::kLightThumbwheel}),
    .roots = {&switch_row.background.common, nullptr},
    .background_children = {&switch_row.master_switch.common, &switch_row.fuel_pump.common,
                            &switch_row.landing_light.common,
                            &switch_row.anti_collision_light.common,
                            &switch_row.light_thumbwheel.common, nullptr},
    .mouse = gauge_mouse_areas(0,
                               // clang-format off
                               one_switch(108, 36, 0xab13, 35, event::kBatteryMasterToggle),
                               one_switch(143, 36, 0xab04, 35, event::kAlternatorToggle),
                               one_switch(197, 75, 0xab67, 74, event::kFuelPumpToggle),
                               one_switch(275, 79, 0xab3e, 78, event::kLandingLightToggle),
                               one_switch(354, 77, 0xab3d, 76, event::kBeaconLightToggle),
                               one_switch(27,  61, 0xab3f, 50, event::kLightThumbwheelToggle)),
    // clang-format on
};

}  // namespace engine_systems
