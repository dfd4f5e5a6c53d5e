// Packed-decimal frequency and transponder codes: one decimal digit per
// four-bit group of the low 16 bits. COM and NAV frequencies imply the leading
// 1: code 0x1800 is 118.00 MHz.
#pragma once

#include <cstdint>

namespace gauge {

using Code = std::uint32_t;

inline constexpr int kCodeDigitBits = 4;
inline constexpr int kCodeDigits = 4;

// Where digit `digit` sits: digit 1 is the leftmost (bits 12-15), digit 4 the
// rightmost (bits 0-3).
constexpr int code_digit_shift(int digit) { return kCodeDigitBits * (kCodeDigits - digit); }

constexpr std::uint32_t code_digit(Code code, int digit) {
  return (code >> code_digit_shift(digit)) & 0xFu;
}

Code com_whole_inc(Code code);
Code com_whole_dec(Code code);
Code com_fract_inc(Code code);
Code com_fract_dec(Code code);
Code nav_whole_inc(Code code);
Code nav_whole_dec(Code code);
Code nav_fract_inc(Code code);
Code nav_fract_dec(Code code);

}  // namespace gauge
