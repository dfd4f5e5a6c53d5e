// PanelC: the floor console between the front seats, seen from above.
#include <cstdint>

#include "engine_systems/window_toggle_handler.h"
#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "panel_views/console_controls.h"
#include "panel_views/panel_views_gauges.h"

namespace panel_views {
namespace {

using namespace gauge;

constexpr std::uint32_t kOwnWindow = 45;

// Each press, and each repeat while held, turns the trim one step.
template <std::uint32_t Event>
std::int32_t GAUGE_CALL send_trim_step(MousePoint*, std::uint32_t) {
  host::trigger_key_event(Event, 0);
  return 0;
}

constexpr std::uint32_t kReadoutGreen = 0x00FF00;  // 0x00BBGGRR
constexpr std::uint32_t kReadoutGrey = 0x646464;
constexpr std::uint32_t kReadoutHighlight = 0x5C5C5C;
constexpr double kMarkerPxPerRad = 70.0;  // down towards the UP mark as the trim rises

}  // namespace

constinit ConsolePanel console_panel = {
    .header = make_gauge_header("PanelC", console_panel.roots, 100, console_panel.mouse),
    .background = {.common = {.kind = kStaticImage,
                              .resource_id = 256,
                              .gauge = &console_panel.header,
                              .children = console_panel.background_children,
                              .image_flags = kImageFlag1}},
    .trim_wheel = {.common = {.kind = kIcon,
                              .resource_id = 320,
                              .position_x = 270,
                              .position_y = 412,
                              .gauge = &console_panel.header,
                              .image_flags = kImageFlag1},
                   .frame_count = 6,
                   .callback = trim_wheel_frame},
    .flap_lever = {.common = {.kind = kIcon,
                              .resource_id = 288,  // lowest to highest
                              .position_x = 243,
                              .position_y = 17,
                              .gauge = &console_panel.header,
                              .image_flags = kImageFlag3},
                   .source = bind_var(var::kFlapLever),
                   .frame_count = 4,
                   .callback = flap_lever_frame},
    .pitch_readout = {.common = {.kind = kString,
                                 .resource_id = -1,
                                 .position_x = 210,
                                 .position_y = 535,
                                 .gauge = &console_panel.header,
                                 .image_flags = kImageFlagLit},
                      .source = {bind_var(var::kPitchTrim)},
                      .box_width = 150,
                      .box_height = 25,
                      .text_color = kReadoutGreen,
                      .background_color = kReadoutGrey,
                      .highlight_color = kReadoutHighlight,
                      .font_face = "courier",
                      .font_weight = 400,
                      .charset = 1,
                      .placement = kTextCentredSingleLine,
                      .max_chars = 10,
                      .callback = pitch_readout_text},
    .trim_marker = {.common = {.kind = kSlider,
                               .resource_id = 401,
                               .position_x = 232,
                               .position_y = 500,
                               .gauge = &console_panel.header,
                               .image_flags = kImageFlag83},
                    .y_source = bind_var(var::kPitchTrim),
                    .y_scale = kMarkerPxPerRad},
    .roots = {&console_panel.background.common, nullptr},
    .background_children = {&console_panel.trim_wheel.common, &console_panel.flap_lever.common,
                            &console_panel.pitch_readout.common, &console_panel.trim_marker.common,
                            nullptr},
    .mouse = {mouse_whole_gauge(), mouse_parent(243, 17, 88, 360, 0xab7d),  // flap lever
              mouse_event(0, 0, 86, 175, kCursorUpArrow, kMouseLeftPress, event::kFlapsUpperHalf),
              mouse_event(0, 180, 86, 175, kCursorDownArrow, kMouseLeftPress,
                          event::kFlapsLowerHalf),
              mouse_end_parent(), mouse_parent(273, 418, 19, 103, 0xab53),  // trim wheel
              mouse_handler(0, 0, 18, 51, kCursorUpArrow, kMouseLeftRepeat,
                            send_trim_step<event::kPitchTrimUpperHalf>),
              mouse_handler(0, 52, 18, 51, kCursorDownArrow, kMouseLeftRepeat,
                            send_trim_step<event::kPitchTrimLowerHalf>),
              mouse_end_parent(),
              mouse_handler(210, 535, 60, 20, kCursorHand, kMouseLeftPress, pitch_readout_click),
              mouse_handler(429, 27, 46, 46, kCursorHand, kMouseLeftPress,
                            engine_systems::toggle_window<kOwnWindow>),
              mouse_end_parent(), mouse_end()},
};

}  // namespace panel_views
