// Gauge radioMain: the stacked avionics panel with COM 1 and NAV 1 receivers,
// the COM 2 transceiver and the transponder.
#include <cstdint>

#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/com2_transceiver.h"
#include "radio/digit_drum.h"
#include "radio/knob.h"
#include "radio/radio_elements.h"
#include "radio/radio_gauges.h"
#include "radio/radio_state.h"
#include "radio/transponder.h"

namespace radio {
namespace {

using gauge::FailureRecord;
using gauge::MousePoint;
using gauge::SelectionRecord;

constexpr std::uint32_t kRadioPopupWindow = 1012;
constexpr std::uint32_t kWidthMm = 200;

constexpr FailureRecord kComDigitFailures[] = {{20, 1}, {21, 1}, {9, 0}, {}};
constexpr FailureRecord kNavDigitFailures[] = {{20, 1}, {21, 1}, {14, 0}, {}};
constexpr FailureRecord kTransponderFailures[] = {{20, 1}, {21, 1}, {17, 0}, {}};
constexpr FailureRecord kCom2DisplayFailures[] = {{20, 3}, {21, 3}, {9, 0}, {}};
constexpr SelectionRecord kCom2InUseSelections[] = {{27, 0, 2}, {28, 4, 5}, {}};
constexpr SelectionRecord kCom2StandbySelections[] = {{1, 0, 2}, {1, 4, 5}, {}};

std::int32_t GAUGE_CALL toggle_radio_popup(MousePoint*, std::uint32_t) {
  return gauge::host::panel_window_toggle(kRadioPopupWindow);
}

// Each crossing between VOICE and IDENT toggles the NAV 1 station audio; the
// host's audio state is not read back.
std::int32_t GAUGE_CALL nav1_knob_down(MousePoint*, std::uint32_t) {
  if (turn_down(nav1_knob) && nav1_knob == kNav1Voice)
    gauge::host::trigger_key_event(gauge::event::kNav1AudioToggle, 0);
  return 0;
}

std::int32_t GAUGE_CALL nav1_knob_up(MousePoint*, std::uint32_t) {
  if (turn_up(nav1_knob, kNav1Ident) && nav1_knob == kNav1Ident)
    gauge::host::trigger_key_event(gauge::event::kNav1AudioToggle, 0);
  return 0;
}

struct RadioMainRecords {
  gauge::StaticImageElement background;
  gauge::IconElement com1_knob;
  DigitDrums com1_drums;
  gauge::IconElement nav1_knob;
  DigitDrums nav1_drums;
  DigitDrums transponder_drums;
  gauge::IconElement reply_lamp;
  gauge::IconElement transponder_mode_knob;
  gauge::IconElement com2_power_knob;
  gauge::IconElement com2_transfer_button;
  gauge::StringElement com2_in_use;
  gauge::StringElement com2_standby;
  gauge::ElementHeader* background_children[12];
  gauge::ElementHeader* elements[2];
};

constexpr RadioMainRecords make_radio_main(RadioMainRecords& self) {
  using namespace gauge;
  const GaugeHeader* g = &radio_main_header;
  return {
      .background = make_background(g, 272, kImageFlag3, self.background_children),
      .com1_knob = make_icon(g, {.first_bitmap = 277,
                                 .x = 158,
                                 .y = 38,
                                 .frames = 3,
                                 .callback = show_position<&radio::com1_knob>,
                                 .image_flags = kImageFlag1}),
      .com1_drums = make_digit_drums(self.com1_drums, g,
                                     {.strip_bitmap = 274,
                                      .digit4_x = 125,
                                      .digit3_x = 105,
                                      .digit2_x = 75,
                                      .digit1_x = 55,
                                      .y = 65,
                                      .token = var::kCom1Active,
                                      .digit4_failures = kComDigitFailures,
                                      .failures = kComDigitFailures}),
      .nav1_knob = make_icon(g, {.first_bitmap = 368,
                                 .x = 437,
                                 .y = 40,
                                 .frames = 3,
                                 .callback = show_position<&radio::nav1_knob>,
                                 .image_flags = kImageFlag1}),
      .nav1_drums = make_digit_drums(self.nav1_drums, g,
                                     {.strip_bitmap = 274,
                                      .digit4_x = 398,
                                      .digit3_x = 378,
                                      .digit2_x = 348,
                                      .digit1_x = 328,
                                      .y = 65,
                                      .token = var::kNav1Active,
                                      .digit4_failures = kNavDigitFailures,
                                      .failures = kNavDigitFailures}),
      .transponder_drums = make_digit_drums(self.transponder_drums, g,
                                            {.strip_bitmap = 305,
                                             .digit4_x = 376,
                                             .digit3_x = 274,
                                             .digit2_x = 170,
                                             .digit1_x = 62,
                                             .y = 421,
                                             .token = var::kTransponderCode,
                                             .digit4_failures = nullptr,
                                             .failures = kTransponderFailures}),
      .reply_lamp = make_icon(g, {.first_bitmap = 307,
                                  .x = 501,
                                  .y = 409,
                                  .frames = 1,
                                  .callback = radio::reply_lamp,
                                  .failures = kTransponderFailures,
                                  .image_flags = kImageFlagLit}),
      .transponder_mode_knob = make_icon(g, {.first_bitmap = 309,
                                             .x = 456,
                                             .y = 442,
                                             .frames = 5,
                                             .callback = transponder_mode_knob,
                                             .image_flags = kImageFlag3}),
      .com2_power_knob = make_icon(g, {.first_bitmap = 291,
                                       .x = 405,
                                       .y = 325,
                                       .frames = 2,
                                       .callback = show_position<&com2_power>,
                                       .image_flags = kImageFlag1}),
      .com2_transfer_button = make_icon(g, {.first_bitmap = 294,
                                            .x = 178,
                                            .y = 347,
                                            .frames = 2,
                                            .callback = com2_transfer_button,
                                            .image_flags = kImageFlag1}),
      .com2_in_use = make_text_display(g, {.x = 60,
                                           .y = 286,
                                           .tokens = {var::kCom2Active, 0, 0},
                                           .callback = com2_display,
                                           .failures = kCom2DisplayFailures,
                                           .box_width = 120,
                                           .box_height = 30,
                                           .text_color = 0x0A0A0A,
                                           .selections = kCom2InUseSelections}),
      .com2_standby = make_text_display(g, {.x = 220,
                                            .y = 286,
                                            .tokens = {var::kCom2Standby, 0, 0},
                                            .callback = com2_display,
                                            .failures = kCom2DisplayFailures,
                                            .box_width = 120,
                                            .box_height = 30,
                                            .text_color = 0x0A0A0A,
                                            .selections = kCom2StandbySelections}),
      .background_children = {&self.com1_knob.common, &self.com1_drums.digit4.common,
                              &self.nav1_knob.common, &self.nav1_drums.digit4.common,
                              &self.transponder_drums.digit4.common, &self.reply_lamp.common,
                              &self.transponder_mode_knob.common, &self.com2_power_knob.common,
                              &self.com2_transfer_button.common, &self.com2_in_use.common,
                              &self.com2_standby.common, nullptr},
      .elements = {&self.background.common, nullptr},
  };
}

constinit RadioMainRecords radio_main = make_radio_main(radio_main);

using gauge::kCursorDownArrow;
using gauge::kCursorHand;
using gauge::kCursorUpArrow;
using gauge::kMouseLeftPress;
using gauge::kMouseLeftRepeat;
using gauge::mouse_end;
using gauge::mouse_end_parent;
using gauge::mouse_event;
using gauge::mouse_handler;
using gauge::mouse_parent;
namespace event = gauge::event;

constexpr gauge::MouseRect kMouseAreas[] = {
    gauge::mouse_whole_gauge(),
    // the volume knob band of the top unit
    mouse_handler(10, 150, 550, 100, kCursorHand, kMouseLeftPress, toggle_radio_popup),
    mouse_parent(35, 65, 120, 80, 0xA701),  // COM 1 frequency
    mouse_event(0, 0, 29, 60, kCursorDownArrow, kMouseLeftRepeat, event::kCom1WholeDown),
    mouse_event(30, 0, 29, 60, kCursorUpArrow, kMouseLeftRepeat, event::kCom1WholeUp),
    mouse_event(60, 0, 29, 60, kCursorDownArrow, kMouseLeftRepeat, event::kCom1FractDown),
    mouse_event(90, 0, 29, 60, kCursorUpArrow, kMouseLeftRepeat, event::kCom1FractUp),
    mouse_end_parent(),
    mouse_handler(158, 38, 40, 65, kCursorDownArrow, kMouseLeftPress, turn_down_click<&com1_knob>),
    mouse_handler(208, 38, 40, 65, kCursorUpArrow, kMouseLeftPress,
                  turn_up_click<&com1_knob, kCom1Test>),
    mouse_parent(300, 65, 120, 80, 0xA714),  // NAV 1 frequency
    mouse_event(0, 0, 29, 60, kCursorDownArrow, kMouseLeftRepeat, event::kNav1WholeDown),
    mouse_event(30, 0, 29, 60, kCursorUpArrow, kMouseLeftRepeat, event::kNav1WholeUp),
    mouse_event(60, 0, 29, 60, kCursorDownArrow, kMouseLeftRepeat, event::kNav1FractDown),
    mouse_event(90, 0, 29, 60, kCursorUpArrow, kMouseLeftRepeat, event::kNav1FractUp),
    mouse_end_parent(),
    mouse_handler(447, 40, 40, 65, kCursorDownArrow, kMouseLeftPress, nav1_knob_down),
    mouse_handler(497, 40, 40, 65, kCursorUpArrow, kMouseLeftPress, nav1_knob_up),
    mouse_parent(0, 400, 600, 137, 0xA70A),  // transponder
    mouse_handler(456, 42, 40, 100, kCursorDownArrow, kMouseLeftPress, turn_down_click<&xpdr_mode>),
    mouse_handler(500, 42, 40, 100, kCursorUpArrow, kMouseLeftPress,
                  turn_up_click<&xpdr_mode, kModeTest>),
    mouse_event(62, 60, 46, 46, kCursorUpArrow, kMouseLeftRepeat, event::kTransponderDigit1Up),
    mouse_event(170, 60, 46, 46, kCursorUpArrow, kMouseLeftRepeat, event::kTransponderDigit2Up),
    mouse_event(274, 60, 46, 46, kCursorUpArrow, kMouseLeftRepeat, event::kTransponderDigit3Up),
    mouse_event(376, 60, 46, 46, kCursorUpArrow, kMouseLeftRepeat, event::kTransponderDigit4Up),
    mouse_end_parent(),
    mouse_parent(0, 260, 600, 130, 0xA703),  // COM 2
    mouse_handler(220, 10, 29, 44, kCursorDownArrow, kMouseLeftRepeat, com2_standby_whole_down),
    mouse_handler(250, 10, 29, 44, kCursorUpArrow, kMouseLeftRepeat, com2_standby_whole_up),
    mouse_handler(290, 10, 19, 44, kCursorDownArrow, kMouseLeftRepeat, com2_standby_fract_down),
    mouse_handler(320, 10, 19, 44, kCursorUpArrow, kMouseLeftRepeat, com2_standby_fract_up),
    mouse_handler(405, 65, 25, 40, kCursorDownArrow, kMouseLeftPress,
                  set_position_click<&com2_power, 0>),
    mouse_handler(435, 65, 25, 40, kCursorUpArrow, kMouseLeftPress,
                  set_position_click<&com2_power, 1>),
    mouse_handler(178, 87, 51, 32, kCursorUpArrow, kMouseLeftPress, com2_transfer),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

constinit gauge::GaugeHeader radio_main_header =
    gauge::make_gauge_header("radioMain", radio_main.elements, kWidthMm, kMouseAreas);

}  // namespace radio
