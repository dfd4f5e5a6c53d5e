// Four digit drums that show a packed code (COM 1, NAV 1, transponder). Each
// drum is a strip of the digits 0 to 9 moving behind a one-digit window (the
// strip's bitmap number plus one). Digit 4, the rightmost, holds digit 3 as its
// child, which holds digit 2, which holds digit 1.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/element_builders.h"
#include "frame/frequency_code.h"
#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace radio {

// One digit of the code, 0 to 9. The strip has nothing beyond 9, so a digit
// above 9 (outside the code layout) stops there.
template <int Digit>
double GAUGE_CALL drum_digit(gauge::MovingImageElement* element) {
  const std::uint32_t digit = gauge::code_digit(gauge::var_code(element->y_source), Digit);
  return digit > 9 ? 9 : digit;
}

struct DigitDrums {
  gauge::MovingImageElement digit4, digit3, digit2, digit1;
  gauge::ElementHeader* digit4_children[2];
  gauge::ElementHeader* digit3_children[2];
  gauge::ElementHeader* digit2_children[2];
};

struct DrumLayout {
  std::int32_t strip_bitmap;
  std::int32_t digit4_x, digit3_x, digit2_x, digit1_x;
  std::int32_t y;
  std::uint32_t token;
  const gauge::FailureRecord* digit4_failures;
  const gauge::FailureRecord* failures;  // digits 3, 2 and 1
};

// `self` is the drum set being defined: its records point at one another.
constexpr DigitDrums make_digit_drums(DigitDrums& self, const gauge::GaugeHeader* gauge,
                                      const DrumLayout& s) {
  auto drum = [&](std::int32_t x, gauge::MovingImageCallback digit,
                  const gauge::FailureRecord* failures, gauge::ElementHeader* const* children) {
    return gauge::make_drum(gauge, children,
                            {.strip_bitmap = s.strip_bitmap,
                             .x = x,
                             .y = s.y,
                             .token = s.token,
                             .last = 9,
                             .callback = digit,
                             .failures = failures});
  };
  return {
      .digit4 = drum(s.digit4_x, drum_digit<4>, s.digit4_failures, self.digit4_children),
      .digit3 = drum(s.digit3_x, drum_digit<3>, s.failures, self.digit3_children),
      .digit2 = drum(s.digit2_x, drum_digit<2>, s.failures, self.digit2_children),
      .digit1 = drum(s.digit1_x, drum_digit<1>, s.failures, nullptr),
      .digit4_children = {&self.digit3.common, nullptr},
      .digit3_children = {&self.digit2.common, nullptr},
      .digit2_children = {&self.digit1.common, nullptr},
  };
}

}  // namespace radio
