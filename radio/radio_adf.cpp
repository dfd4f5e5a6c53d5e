// Gauge RadioAdf: the ADF receiver's frequency display, its power knob and the
// areas over the digits that ask the host to step them.
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/module.h"
#include "frame/module_var.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "radio/frequency_text.h"
#include "radio/knob.h"
#include "radio/radio_bitmaps.h"
#include "radio/radio_elements.h"
#include "radio/radio_gauges.h"
#include "radio/radio_state.h"

namespace radio {
namespace {

using gauge::FailureRecord;
using gauge::SelectionRecord;

// Passed to make_gauge_header as the gauge's width; radioMain and RadioAudio pass the same 200.
constexpr std::uint32_t kWidthMm = 200;

// The display's failure list, closed by an empty record; no code in this file reads its numbers.
constexpr FailureRecord kDisplayFailures[] = {{20, 3}, {21, 3}, {5, 0}, {}};
// The display's selection list, also closed by an empty record and handed to frequency_display
// together with the failures.
constexpr SelectionRecord kDisplaySelections[] = {{19, 0, 1}, {20, 2, 2}, {21, 3, 3}, {}};

// The third variable is bound to the display but is not part of its text.
double GAUGE_CALL adf_display(gauge::StringElement* display) {
  // The first two variables follow the element's token order, low then high, which is the order
  // show_adf_frequency takes them in.
  const gauge::Code low = gauge::var_code(display->source[0]);
  const gauge::Code high = gauge::var_code(display->source[1]);
  // adf_power is the module's own knob position, set to 0 or 1 by the two click areas below. At 0
  // the text is cleared, and the low code is still returned.
  if (adf_power == 1)
    show_adf_frequency(display, low, high);
  else
    show_nothing(display);
  return low;
}

// RadioAdf's records sit in one object so that they can point at one another. The background is
// the only root, and the power knob and the frequency text are its children.
struct RadioAdfRecords {
  gauge::StaticImageElement background;
  gauge::IconElement power_knob;
  gauge::StringElement frequency;
  // Two children plus the nullptr that ends the list.
  gauge::ElementHeader* background_children[3];
  gauge::ElementHeader* elements[2];
};

// self is the object this call initializes. Only the addresses of its members are taken, which a
// constant initializer allows; their values are never read.
constexpr RadioAdfRecords make_radio_adf(RadioAdfRecords& self) {
  using namespace gauge;
  // Only the header's address is needed, so its declaration in radio_gauges.h is enough; the
  // header is defined at the end of this file.
  const GaugeHeader* g = &radio_adf_header;
  return {
      .background = make_image(g, self.background_children, {.bitmap = bitmap::kAdfPanel.number}),
      .power_knob = make_icon(g, nullptr,
                              {.first_bitmap = bitmap::kAdfPowerKnob.number,
                               .frames = bitmap::kAdfPowerKnob.frames,
                               .x = 350,
                               .y = 59,
                               .image_flags = kImageFlag1,
                               .callback = show_position<&adf_power>}),
      .frequency = make_text(g, nullptr,
                             frequency_display({.x = 160,
                                                .y = 13,
                                                .tokens = {var::kAdfFrequencyLow,
                                                           var::kAdfFrequencyHigh, var::kAdfThird},
                                                .callback = adf_display,
                                                .box_width = 96,
                                                .box_height = 40,
                                                .text_color = 0x0060D0,
                                                .selections = kDisplaySelections,
                                                .failures = kDisplayFailures})),
      .background_children = {&self.power_knob.common, &self.frequency.common, nullptr},
      .elements = {&self.background.common, nullptr},
  };
}

// constinit has the records, with their pointers into this same object and to the header, built
// before any code runs.
constinit RadioAdfRecords radio_adf = make_radio_adf(radio_adf);

using gauge::kCursorDownArrow;
using gauge::kCursorUpArrow;
using gauge::kMouseLeftPress;
using gauge::kMouseLeftRepeat;
using gauge::mouse_event;
using gauge::mouse_handler;
namespace event = gauge::event;

// At 16 pixels a character, the digit areas lie over the hundreds, tens, units
// and tenths; the thousands digit and the decimal point have none.
constexpr auto kMouseAreas = gauge::gauge_mouse_areas(
    0,
    mouse_handler(350, 59, 20, 50, kCursorDownArrow, kMouseLeftPress,
                  set_position_click<&adf_power, 0>),
    mouse_handler(380, 59, 50, 50, kCursorUpArrow, kMouseLeftPress,
                  set_position_click<&adf_power, 1>),
    gauge::mouse_group(
        160, 13, 200, 100, 0xA709,  // ADF frequency
        mouse_event(16, 0, 15, 44, kCursorUpArrow, kMouseLeftRepeat, event::kAdfHundredsUp),
        mouse_event(32, 0, 15, 44, kCursorUpArrow, kMouseLeftRepeat, event::kAdfTensUp),
        mouse_event(48, 0, 15, 44, kCursorUpArrow, kMouseLeftRepeat, event::kAdfUnitsUp),
        mouse_event(80, 0, 15, 44, gauge::kCursorHand, kMouseLeftRepeat, event::kAdfTenths)));

}  // namespace

// The header and the records point at each other; both are constant-initialized, so neither is
// ever seen half built.
constinit gauge::GaugeHeader radio_adf_header =
    gauge::make_gauge_header("RadioAdf", radio_adf.elements, kWidthMm, kMouseAreas.data());

}  // namespace radio
