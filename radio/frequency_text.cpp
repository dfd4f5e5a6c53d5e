#include "radio/frequency_text.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>

namespace radio {
namespace {

bool all_decimal(std::initializer_list<std::uint32_t> digits) {
  for (std::uint32_t d : digits)
    if (d > 9) return false;
  return true;
}

// The host's buffer holds the element's maximum plus the terminator.
std::size_t capacity(const gauge::StringElement* display) {
  return std::size_t{display->max_chars} + 1;
}

}  // namespace

void show_frequency(gauge::StringElement* display, Code code) {
  if (!display->text) return;
  const std::uint32_t d1 = code_digit(code, 1), d2 = code_digit(code, 2), d3 = code_digit(code, 3),
                      d4 = code_digit(code, 4);
  if (all_decimal({d1, d2, d3, d4}))
    std::snprintf(display->text, capacity(display), "1%u%u.%u%u", d1, d2, d3, d4);
  else
    std::snprintf(display->text, capacity(display), "---.--");
}

void show_adf_frequency(gauge::StringElement* display, Code low, Code high) {
  if (!display->text) return;
  const std::uint32_t thousands = (high >> 8) & 0xF, hundreds = (low >> 8) & 0xF,
                      tens = (low >> 4) & 0xF, units = low & 0xF, tenths = high & 0xF;
  if (all_decimal({thousands, hundreds, tens, units, tenths}))
    std::snprintf(display->text, capacity(display), "%u%u%u%u.%u", thousands, hundreds, tens, units,
                  tenths);
  else
    std::snprintf(display->text, capacity(display), "----.-");
}

void show_nothing(gauge::StringElement* display) {
  if (display->text) display->text[0] = '\0';
}

}  // namespace radio
