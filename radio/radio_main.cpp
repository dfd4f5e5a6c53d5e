// Gauge radioMain: the stacked avionics panel with COM 1 and NAV 1 receivers,
// the COM 2 transceiver and the transponder.
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/com2_transceiver.h"
#include "radio/digit_drum.h"
#include "radio/knob.h"
#include "radio/radio_bitmaps.h"
#include "radio/radio_elements.h"
#include "radio/radio_gauges.h"
#include "radio/radio_state.h"
#include "radio/transponder.h"

namespace radio {
namespace {

using gauge::FailureRecord;
using gauge::MousePoint;
using gauge::SelectionRecord;

// Given to window_toggle_area below, which places a toggle for this window over the volume knob
// band of the top unit.
constexpr std::uint32_t kRadioPopupWindow = 1012;
// Passed to make_gauge_header as the gauge's width, the same 200 as RadioAdf and RadioAudio.
constexpr std::uint32_t kWidthMm = 200;

// COM 1 passes this list for digit 4 and for digits 3 to 1 alike, so all four drums share it.
// Every list here is closed by an empty record.
constexpr FailureRecord kComDigitFailures[] = {{20, 1}, {21, 1}, {9, 0}, {}};
// NAV 1's four drums share this list in the same way.
constexpr FailureRecord kNavDigitFailures[] = {{20, 1}, {21, 1}, {14, 0}, {}};
// Used by transponder digits 3 to 1 and by the reply lamp; transponder digit 4 gets nullptr in its
// place.
constexpr FailureRecord kTransponderFailures[] = {{20, 1}, {21, 1}, {17, 0}, {}};
// Shared by the in-use display and the standby display of COM 2.
constexpr FailureRecord kCom2DisplayFailures[] = {{20, 3}, {21, 3}, {9, 0}, {}};
// The two COM 2 displays have separate selection lists. Their records share the last two fields,
// (0, 2) and (4, 5), and differ only in the first.
constexpr SelectionRecord kCom2InUseSelections[] = {{27, 0, 2}, {28, 4, 5}, {}};
constexpr SelectionRecord kCom2StandbySelections[] = {{1, 0, 2}, {1, 4, 5}, {}};

// Each transponder digit steps up while its drum is held.
constexpr gauge::MouseRect transponder_digit_up(std::int32_t x, std::uint32_t event_id) {
  // Each area is 46 pixels square at y 60 in the transponder group. The x values passed below, 62,
  // 170, 274 and 376, are the x positions of transponder digits 1 to 4.
  return gauge::mouse_event(x, 60, 46, 46, gauge::kCursorUpArrow, gauge::kMouseLeftRepeat,
                            event_id);
}

// Each crossing between VOICE and IDENT toggles the NAV 1 station audio; the
// host's audio state is not read back.
std::int32_t GAUGE_CALL nav1_knob_down(MousePoint*, std::uint32_t) {
  // turn_down returns false at the end stop, so a click there sends nothing. Otherwise the toggle
  // is sent only when the knob lands on VOICE: IDENT to VOICE toggles, while VOICE to OFF does
  // not.
  if (turn_down(nav1_knob) && nav1_knob == kNav1Voice)
    gauge::host::trigger_key_event(gauge::event::kNav1AudioToggle, 0);
  return 0;
}

std::int32_t GAUGE_CALL nav1_knob_up(MousePoint*, std::uint32_t) {
  // kNav1Ident is both the upper stop and the trigger. Only the move that ends on IDENT sends the
  // toggle, and a click with the knob already at IDENT sends nothing.
  if (turn_up(nav1_knob, kNav1Ident) && nav1_knob == kNav1Ident)
    gauge::host::trigger_key_event(gauge::event::kNav1AudioToggle, 0);
  return 0;
}

// All of radioMain's records sit in one object so that they can point at one another. The
// background is the only root and has eleven children. Each DigitDrums set chains its lower three
// digits under digit4, so only digit4 appears among the background's children.
struct RadioMainRecords {
  gauge::StaticImageElement background;
  // Shows com1_knob's position as its frame. The up half of its knob area stops at kCom1Test, and
  // the bitmap has three frames: OFF, ON and TEST.
  gauge::IconElement com1_knob;
  DigitDrums com1_drums;
  // Shows nav1_knob's position. Its clicks go through nav1_knob_down and nav1_knob_up, which also
  // send the audio toggle.
  gauge::IconElement nav1_knob;
  DigitDrums nav1_drums;
  // Uses the transponder strip, with drums spread from x 62 to 376, far wider apart than the COM
  // and NAV sets.
  DigitDrums transponder_drums;
  gauge::IconElement reply_lamp;
  // Takes its frame from transponder_mode_knob rather than show_position, and lacks the image flag
  // the other knobs carry. The up half of its area stops at kModeTest.
  gauge::IconElement transponder_mode_knob;
  // Shows com2_power, which the two halves of its area set to 0 or 1; com2_display writes text
  // only while it is 1.
  gauge::IconElement com2_power_knob;
  // com2_transfer presses it. com2_transfer_button shows it pressed and lets it spring back after
  // more than four timer counts.
  gauge::IconElement com2_transfer_button;
  // Both COM 2 text elements use com2_display, which reads each element's own first variable, so
  // one callback serves in-use and standby.
  gauge::StringElement com2_in_use;
  gauge::StringElement com2_standby;
  // Eleven children plus the nullptr that ends the list.
  gauge::ElementHeader* background_children[12];
  gauge::ElementHeader* elements[2];
};

// self is the object this call initializes, and only the addresses of its members are taken, which
// a constant initializer allows. make_digit_drums gets the address of each set so that its digits
// can chain to one another.
constexpr RadioMainRecords make_radio_main(RadioMainRecords& self) {
  using namespace gauge;
  // The header is defined at the end of this file; its declaration in radio_gauges.h is enough for
  // taking its address.
  const GaugeHeader* g = &radio_main_header;
  // C++ requires designated initializers in declaration order. A new record must therefore go into
  // the struct and into this list at matching places, and also into background_children, whose
  // size counts the terminator.
  return {
      .background = make_image(g, self.background_children,
                               {.bitmap = bitmap::kRadioPanel.number, .image_flags = kImageFlag3}),
      .com1_knob = make_icon(g, nullptr,
                             {.first_bitmap = bitmap::kCom1Knob.number,
                              .frames = bitmap::kCom1Knob.frames,
                              .x = 158,
                              .y = 38,
                              .image_flags = kImageFlag1,
                              .callback = show_position<&radio::com1_knob>}),
      .com1_drums = make_digit_drums(self.com1_drums, g,
                                     {.strip_bitmap = bitmap::kFrequencyDrumStrip.number,
                                      .digit4_x = 125,
                                      .digit3_x = 105,
                                      .digit2_x = 75,
                                      .digit1_x = 55,
                                      .y = 65,
                                      .token = var::kCom1Active,
                                      .digit4_failures = kComDigitFailures,
                                      .failures = kComDigitFailures}),
      .nav1_knob = make_icon(g, nullptr,
                             {.first_bitmap = bitmap::kNav1Knob.number,
                              .frames = bitmap::kNav1Knob.frames,
                              .x = 437,
                              .y = 40,
                              .image_flags = kImageFlag1,
                              .callback = show_position<&radio::nav1_knob>}),
      .nav1_drums = make_digit_drums(self.nav1_drums, g,
                                     {.strip_bitmap = bitmap::kFrequencyDrumStrip.number,
                                      .digit4_x = 398,
                                      .digit3_x = 378,
                                      .digit2_x = 348,
                                      .digit1_x = 328,
                                      .y = 65,
                                      .token = var::kNav1Active,
                                      .digit4_failures = kNavDigitFailures,
                                      .failures = kNavDigitFailures}),
      .transponder_drums = make_digit_drums(self.transponder_drums, g,
                                            {.strip_bitmap = bitmap::kTransponderDrumStrip.number,
                                             .digit4_x = 376,
                                             .digit3_x = 274,
                                             .digit2_x = 170,
                                             .digit1_x = 62,
                                             .y = 421,
                                             .token = var::kTransponderCode,
                                             .digit4_failures = nullptr,
                                             .failures = kTransponderFailures}),
      .reply_lamp = make_icon(g, nullptr,
                              {.first_bitmap = bitmap::kReplyLamp.number,
                               .frames = bitmap::kReplyLamp.frames,
                               .x = 501,
                               .y = 409,
                               .image_flags = kImageFlagLit,
                               .callback = radio::reply_lamp,
                               .failures = kTransponderFailures}),
      .transponder_mode_knob = make_icon(g, nullptr,
                                         {.first_bitmap = bitmap::kTransponderModeKnob.number,
                                          .frames = bitmap::kTransponderModeKnob.frames,
                                          .x = 456,
                                          .y = 442,
                                          .callback = transponder_mode_knob}),
      .com2_power_knob = make_icon(g, nullptr,
                                   {.first_bitmap = bitmap::kCom2PowerKnob.number,
                                    .frames = bitmap::kCom2PowerKnob.frames,
                                    .x = 405,
                                    .y = 325,
                                    .image_flags = kImageFlag1,
                                    .callback = show_position<&com2_power>}),
      .com2_transfer_button = make_icon(g, nullptr,
                                        {.first_bitmap = bitmap::kCom2TransferButton.number,
                                         .frames = bitmap::kCom2TransferButton.frames,
                                         .x = 178,
                                         .y = 347,
                                         .image_flags = kImageFlag1,
                                         .callback = com2_transfer_button}),
      .com2_in_use = make_text(g, nullptr,
                               frequency_display({.x = 60,
                                                  .y = 286,
                                                  .tokens = {var::kCom2Active},
                                                  .callback = com2_display,
                                                  .box_width = 120,
                                                  .box_height = 30,
                                                  .text_color = 0x0A0A0A,
                                                  .selections = kCom2InUseSelections,
                                                  .failures = kCom2DisplayFailures})),
      .com2_standby = make_text(g, nullptr,
                                frequency_display({.x = 220,
                                                   .y = 286,
                                                   .tokens = {var::kCom2Standby},
                                                   .callback = com2_display,
                                                   .box_width = 120,
                                                   .box_height = 30,
                                                   .text_color = 0x0A0A0A,
                                                   .selections = kCom2StandbySelections,
                                                   .failures = kCom2DisplayFailures})),
      .background_children = {&self.com1_knob.common, &self.com1_drums.digit4.common,
                              &self.nav1_knob.common, &self.nav1_drums.digit4.common,
                              &self.transponder_drums.digit4.common, &self.reply_lamp.common,
                              &self.transponder_mode_knob.common, &self.com2_power_knob.common,
                              &self.com2_transfer_button.common, &self.com2_in_use.common,
                              &self.com2_standby.common, nullptr},
      .elements = {&self.background.common, nullptr},
  };
}

// constinit has every record, and every pointer between them, in place before any code runs.
constinit RadioMainRecords radio_main = make_radio_main(radio_main);

using gauge::kMouseLeftPress;
using gauge::kMouseLeftRepeat;
using gauge::knob_halves;
using gauge::mouse_group;
namespace event = gauge::event;

// The COM 1 and NAV 1 frequency halves send host events directly and repeat while held. The COM 2
// standby halves instead call the module's handlers, so the module's standby copy leads the host.
// The knob halves change positions that the module keeps itself.
constexpr auto kMouseAreas = gauge::gauge_mouse_areas(
    0,
    // the volume knob band of the top unit
    gauge::window_toggle_area<kRadioPopupWindow>(10, 150, 550, 100),
    mouse_group(35, 65, 120, 80, 0xA701,  // COM 1 frequency
                knob_halves({.width = 29,
                             .height = 60,
                             .gap = 1,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_event = event::kCom1WholeDown,
                             .up_event = event::kCom1WholeUp}),
                knob_halves({.x = 60,
                             .width = 29,
                             .height = 60,
                             .gap = 1,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_event = event::kCom1FractDown,
                             .up_event = event::kCom1FractUp})),
    knob_halves({.x = 158,
                 .y = 38,
                 .width = 40,
                 .height = 65,
                 .gap = 10,
                 .down_handler = turn_down_click<&com1_knob>,
                 .up_handler = turn_up_click<&com1_knob, kCom1Test>}),
    mouse_group(300, 65, 120, 80, 0xA714,  // NAV 1 frequency
                knob_halves({.width = 29,
                             .height = 60,
                             .gap = 1,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_event = event::kNav1WholeDown,
                             .up_event = event::kNav1WholeUp}),
                knob_halves({.x = 60,
                             .width = 29,
                             .height = 60,
                             .gap = 1,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_event = event::kNav1FractDown,
                             .up_event = event::kNav1FractUp})),
    knob_halves({.x = 447,
                 .y = 40,
                 .width = 40,
                 .height = 65,
                 .gap = 10,
                 .down_handler = nav1_knob_down,
                 .up_handler = nav1_knob_up}),
    mouse_group(0, 400, 600, 137, 0xA70A,  // transponder
                knob_halves({.x = 456,
                             .y = 42,
                             .width = 40,
                             .height = 100,
                             .gap = 4,
                             .down_handler = turn_down_click<&xpdr_mode>,
                             .up_handler = turn_up_click<&xpdr_mode, kModeTest>}),
                transponder_digit_up(62, event::kTransponderDigit1Up),
                transponder_digit_up(170, event::kTransponderDigit2Up),
                transponder_digit_up(274, event::kTransponderDigit3Up),
                transponder_digit_up(376, event::kTransponderDigit4Up)),
    mouse_group(0, 260, 600, 130, 0xA703,  // COM 2
                knob_halves({.x = 220,
                             .y = 10,
                             .width = 29,
                             .height = 44,
                             .gap = 1,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_handler = com2_standby_whole_down,
                             .up_handler = com2_standby_whole_up}),
                knob_halves({.x = 290,
                             .y = 10,
                             .width = 19,
                             .height = 44,
                             .gap = 11,
                             .mouse_flags = kMouseLeftRepeat,
                             .down_handler = com2_standby_fract_down,
                             .up_handler = com2_standby_fract_up}),
                knob_halves({.x = 405,
                             .y = 65,
                             .width = 25,
                             .height = 40,
                             .gap = 5,
                             .down_handler = set_position_click<&com2_power, 0>,
                             .up_handler = set_position_click<&com2_power, 1>}),
                gauge::mouse_handler(178, 87, 51, 32, gauge::kCursorUpArrow, kMouseLeftPress,
                                     com2_transfer)));

}  // namespace

// Named radioMain, in lowercase as listed in radio_gauges.h. The header and the records point at
// each other, and both are constant-initialized.
constinit gauge::GaugeHeader radio_main_header =
    gauge::make_gauge_header("radioMain", radio_main.elements, kWidthMm, kMouseAreas.data());

}  // namespace radio
