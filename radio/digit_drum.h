// Four digit drums that show a packed code (COM 1, NAV 1, transponder). Each
// drum is a strip of the digits 0 to 9 moving behind a one-digit window (the
// strip's bitmap number plus one). Digit 4, the rightmost, holds digit 3 as its
// child, which holds digit 2, which holds digit 1.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/module_var.h"
#include "radio/frequency_code.h"

namespace radio {

// One digit of the code, 0 to 9. The strip has nothing beyond 9, so a digit
// above 9 (outside the code layout) stops there.
template <int Digit>
double GAUGE_CALL drum_digit(gauge::MovingImageElement* element) {
  const std::uint32_t digit = code_digit(gauge::var_code(element->y_source), Digit);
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

constexpr gauge::MovingImageElement make_drum(const gauge::GaugeHeader* gauge, const DrumLayout& s,
                                              std::int32_t x, const gauge::FailureRecord* failures,
                                              gauge::ElementHeader* const* children,
                                              gauge::MovingImageCallback digit) {
  return {.common = {.kind = gauge::kMovingImage,
                     .resource_id = s.strip_bitmap,
                     .position_x = x,
                     .position_y = s.y,
                     .gauge = gauge,
                     .children = children,
                     .failures = failures,
                     .image_flags = gauge::kImageFlag3},
          .y_source = gauge::bind_var(s.token),
          .y_min = 0,
          .y_max = 9,
          .y_callback = digit};
}

// `self` is the drum set being defined: its records point at one another.
constexpr DigitDrums make_digit_drums(DigitDrums& self, const gauge::GaugeHeader* gauge,
                                      const DrumLayout& s) {
  return {
      .digit4 =
          make_drum(gauge, s, s.digit4_x, s.digit4_failures, self.digit4_children, drum_digit<4>),
      .digit3 = make_drum(gauge, s, s.digit3_x, s.failures, self.digit3_children, drum_digit<3>),
      .digit2 = make_drum(gauge, s, s.digit2_x, s.failures, self.digit2_children, drum_digit<2>),
      .digit1 = make_drum(gauge, s, s.digit1_x, s.failures, nullptr, drum_digit<1>),
      .digit4_children = {&self.digit3.common, nullptr},
      .digit3_children = {&self.digit2.common, nullptr},
      .digit2_children = {&self.digit1.common, nullptr},
  };
}

}  // namespace radio
