/*
 * Formats packed radio codes as display text. Each function reads the digits it needs and checks
 * that every one is decimal. It then writes either the frequency or a dash pattern of the same
 * length through snprintf, bounded by the element's buffer. A null text buffer makes every
 * function return without writing.
 */
#include "radio/frequency_text.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>

#include "frame/sim_units.h"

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

void show_frequency(gauge::StringElement* display, gauge::Code code) {
  if (!display->text) return;
  // Digits 1 and 2 follow the implied leading 1, and digits 3 and 4 come after the point; digits
  // 2, 3, 4, 5 print "123.45".
  const std::uint32_t d1 = gauge::code_digit(code, 1), d2 = gauge::code_digit(code, 2),
                      d3 = gauge::code_digit(code, 3), d4 = gauge::code_digit(code, 4);
  if (all_decimal({d1, d2, d3, d4}))
    std::snprintf(display->text, capacity(display), "1%u%u.%u%u", d1, d2, d3, d4);
  else
    std::snprintf(display->text, capacity(display), "---.--");
}

void show_adf_frequency(gauge::StringElement* display, gauge::Code low, gauge::Code high) {
  if (!display->text) return;
  using namespace gauge::units;
  const std::uint32_t thousands = gauge::code_digit(high, kAdfThousandsDigit),
                      hundreds = gauge::code_digit(low, kAdfHundredsDigit),
                      tens = gauge::code_digit(low, kAdfTensDigit),
                      units = gauge::code_digit(low, kAdfUnitsDigit),
                      tenths = gauge::code_digit(high, kAdfTenthsDigit);
  if (all_decimal({thousands, hundreds, tens, units, tenths}))
    std::snprintf(display->text, capacity(display), "%u%u%u%u.%u", thousands, hundreds, tens, units,
                  tenths);
  else
    std::snprintf(display->text, capacity(display), "----.-");
}

// Ends the string at its first character, so the element keeps a valid, empty text.
void show_nothing(gauge::StringElement* display) {
  if (display->text) display->text[0] = '\0';
}

}  // namespace radio
