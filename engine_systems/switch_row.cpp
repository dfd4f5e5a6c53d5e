// Switch: the row of split master switch, electric fuel pump, landing light,
// anti-collision light and the light thumbwheel at its left end.
#include <cstdint>

#include "engine_systems/master_switch.h"
#include "engine_systems/systems_panel_gauges.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

using namespace gauge;

// One switch: a group with its help id around one click area.
constexpr std::int32_t kRowHeight = 117;

constexpr MouseRect switch_group(std::int32_t x, std::int32_t width, std::uint32_t help_id) {
  return mouse_parent(x, 0, width, kRowHeight, help_id);
}

constexpr MouseRect switch_click(std::int32_t width, std::uint32_t event_id) {
  return mouse_event(0, 0, width, kRowHeight - 1, kCursorHand, kMouseLeftPress, event_id);
}

}  // namespace

constinit SwitchRow switch_row = {
    .header =
        make_gauge_header("Switch", switch_row.roots, 184, switch_row.mouse, avionics_follower),
    .background = {.common = {.kind = kStaticImage,
                              .resource_id = 276,
                              .gauge = &switch_row.header,
                              .children = switch_row.background_children,
                              .image_flags = kImageFlag1}},
    .master_switch = make_icon(&switch_row.header, {.first_bitmap = 290,  // off, B, A-T, both
                                                    .frames = 4,
                                                    .x = 108,
                                                    .callback = master_switch_frame}),
    .fuel_pump =
        make_icon(&switch_row.header,
                  {.first_bitmap = 294, .frames = 2, .x = 197, .token = var::kFuelPumpSwitch}),
    .landing_light =
        make_icon(&switch_row.header,
                  {.first_bitmap = 280, .frames = 2, .x = 275, .token = var::kLandingLightSwitch}),
    .anti_collision_light =
        make_icon(&switch_row.header,
                  {.first_bitmap = 278, .frames = 2, .x = 354, .token = var::kBeaconLightSwitch}),
    .light_thumbwheel =
        make_icon(&switch_row.header,
                  {.first_bitmap = 296, .frames = 2, .x = 27, .token = var::kLightThumbwheel}),
    .roots = {&switch_row.background.common, nullptr},
    .background_children = {&switch_row.master_switch.common, &switch_row.fuel_pump.common,
                            &switch_row.landing_light.common,
                            &switch_row.anti_collision_light.common,
                            &switch_row.light_thumbwheel.common, nullptr},
    // clang-format off
    .mouse = {mouse_whole_gauge(),
              switch_group(108, 36, 0xab13), switch_click(35, event::kBatteryMasterToggle),   mouse_end_parent(),
              switch_group(143, 36, 0xab04), switch_click(35, event::kAlternatorToggle),      mouse_end_parent(),
              switch_group(197, 75, 0xab67), switch_click(74, event::kFuelPumpToggle),        mouse_end_parent(),
              switch_group(275, 79, 0xab3e), switch_click(78, event::kLandingLightToggle),    mouse_end_parent(),
              switch_group(354, 77, 0xab3d), switch_click(76, event::kBeaconLightToggle),     mouse_end_parent(),
              switch_group(27, 61, 0xab3f),  switch_click(50, event::kLightThumbwheelToggle), mouse_end_parent(),
              mouse_end_parent(), mouse_end()},
    // clang-format on
};

}  // namespace engine_systems
