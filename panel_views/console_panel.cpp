// PanelC: the floor console between the front seats, seen from above.
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "panel_views/console_controls.h"
#include "panel_views/panel_views_bitmaps.h"
#include "panel_views/panel_views_gauges.h"

namespace panel_views {
namespace {

using namespace gauge;

// The window number handed to window_toggle_area below, whose 46-pixel square at 429,27 opens and
// closes it.
constexpr std::uint32_t kOwnWindow = 45;

// Each press, and each repeat while held, turns the trim one step.
template <std::uint32_t Event>
std::int32_t GAUGE_CALL send_trim_step(MousePoint*, std::uint32_t) {
  // The template argument picks the event, so one body serves both halves of the trim wheel; with
  // kMouseLeftRepeat below, it is sent again for each repeat while the button is held.
  host::trigger_key_event(Event, 0);
  return 0;
}

// Colours are read as 0x00BBGGRR, so green is the same in either byte order, and the greys have
// equal parts: 0x64 is 100 and the highlight's 0x5C is 92, a shade darker.
constexpr std::uint32_t kReadoutGreen = 0x00FF00;  // 0x00BBGGRR
constexpr std::uint32_t kReadoutGrey = 0x646464;
constexpr std::uint32_t kReadoutHighlight = 0x5C5C5C;
// The slider's y_scale: the pitch trim reading, in radians, times this gives the marker's offset,
// so 0.1 rad moves it 7 px.
constexpr double kMarkerPxPerRad = 70.0;  // down towards the UP mark as the trim rises

}  // namespace

// The records point into console_panel itself, which constinit allows because it is a static
// object, and the designated initializers must keep ConsolePanel's member order. roots and
// background_children are null-terminated lists: the background is the one root, and the other
// four elements are its children. The flap lever's mouse group starts at the icon's own corner,
// 243,17, and is split into an upper part (0 to 175) and a lower part (180 on). The trim wheel's
// group is split at y 52 of its 103 pixels. The readout's click area is 60x20 at the text box's
// corner, smaller than the 150x25 box.
constinit ConsolePanel console_panel = {
    .header = make_gauge_header("PanelC", console_panel.roots, 100, console_panel.mouse.items),
    .background = make_image(&console_panel.header, console_panel.background_children,
                             {.bitmap = bitmap::views::kConsole.number}),
    .trim_wheel = make_icon(&console_panel.header, nullptr,
                            {.first_bitmap = bitmap::views::kTrimWheel.number,
                             .frames = bitmap::views::kTrimWheel.frames,
                             .x = 270,
                             .y = 412,
                             .image_flags = kImageFlag1,
                             .callback = trim_wheel_frame}),
    .flap_lever = make_icon(&console_panel.header, nullptr,
                            {.first_bitmap = bitmap::views::kFlapLever.number,
                             .frames = bitmap::views::kFlapLever.frames,
                             .x = 243,
                             .y = 17,
                             .token = var::kFlapLever,
                             .callback = flap_lever_frame}),
    .pitch_readout = make_text(&console_panel.header, nullptr,
                               {.x = 210,
                                .y = 535,
                                .tokens = {var::kPitchTrim},
                                .callback = pitch_readout_text,
                                .box_width = 150,
                                .box_height = 25,
                                .text_color = kReadoutGreen,
                                .background_color = kReadoutGrey,
                                .highlight_color = kReadoutHighlight,
                                .font_face = "courier",
                                .max_chars = 10}),
    .trim_marker = make_slider(&console_panel.header, nullptr,
                               {.bitmap = bitmap::views::kTrimMarker.number,
                                .x = 232,
                                .y = 500,
                                .y_token = var::kPitchTrim,
                                .y_scale = kMarkerPxPerRad,
                                .image_flags = kImageFlag83}),
    .roots = {&console_panel.background.common, nullptr},
    .background_children = {&console_panel.trim_wheel.common, &console_panel.flap_lever.common,
                            &console_panel.pitch_readout.common, &console_panel.trim_marker.common,
                            nullptr},
    .mouse = gauge_mouse_areas(
        0,
        mouse_group(
            243, 17, 88, 360, 0xab7d,  // flap lever
            mouse_event(0, 0, 86, 175, kCursorUpArrow, kMouseLeftPress, event::kFlapsUpperHalf),
            mouse_event(0, 180, 86, 175, kCursorDownArrow, kMouseLeftPress,
                        event::kFlapsLowerHalf)),
        mouse_group(273, 418, 19, 103, 0xab53,  // trim wheel
                    mouse_handler(0, 0, 18, 51, kCursorUpArrow, kMouseLeftRepeat,
                                  send_trim_step<event::kPitchTrimUpperHalf>),
                    mouse_handler(0, 52, 18, 51, kCursorDownArrow, kMouseLeftRepeat,
                                  send_trim_step<event::kPitchTrimLowerHalf>)),
        click_handler(210, 535, 60, 20, pitch_readout_click),
        window_toggle_area<kOwnWindow>(429, 27, 46, 46)),
};

}  // namespace panel_views
