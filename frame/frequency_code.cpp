#include "frame/frequency_code.h"

namespace gauge {
namespace {

struct Band {
  int lowest_whole;
  int highest_whole;
};

constexpr Band kComBand{18, 35};
constexpr Band kNavBand{8, 17};
constexpr int kHighestChannel = 97;

// A code with a digit above 9 can hold a part of 100 or more, which no two
// decimal digits can carry back; such a part counts as outside the band and
// takes the band edge the step wraps to, so every result stays within 16 bits.
constexpr bool fits_two_digits(int part) { return part >= 0 && part <= 99; }

int whole_part(Code code) {
  return static_cast<int>(10 * code_digit(code, 1) + code_digit(code, 2));
}
int fraction(Code code) { return static_cast<int>(10 * code_digit(code, 3) + code_digit(code, 4)); }

Code with_whole(Code code, int whole) {
  const auto w = static_cast<Code>(whole);
  return ((w / 10) << code_digit_shift(1)) | ((w % 10) << code_digit_shift(2)) |
         (code_digit(code, 3) << code_digit_shift(3)) | code_digit(code, 4);
}

Code with_fraction(Code code, int fract) {
  const auto f = static_cast<Code>(fract);
  return (code_digit(code, 1) << code_digit_shift(1)) | (code_digit(code, 2) << code_digit_shift(2)) |
         ((f / 10) << code_digit_shift(3)) | (f % 10);
}

Code whole_inc(Code code, Band band) {
  int w = whole_part(code) + 1;
  if (w > band.highest_whole) w = band.lowest_whole;
  return with_whole(code, w);
}

Code whole_dec(Code code, Band band) {
  int w = whole_part(code) - 1;
  if (w < band.lowest_whole || !fits_two_digits(w)) w = band.highest_whole;
  return with_whole(code, w);
}

Code fract_inc(Code code) {
  int f = fraction(code);
  switch (code_digit(code, 4)) {
    case 0:
    case 5:
      f += 2;
      break;
    case 2:
    case 7:
      f += 3;
      break;
    default:
      break;  // off-channel last digit
  }
  if (f > kHighestChannel) f = 0;
  return with_fraction(code, f);
}

Code fract_dec(Code code) {
  int f = fraction(code);
  switch (code_digit(code, 4)) {
    case 0:
    case 5:
      f -= 3;
      break;
    case 2:
    case 7:
      f -= 2;
      break;
    default:
      break;
  }
  if (f < 0 || !fits_two_digits(f)) f = kHighestChannel;
  return with_fraction(code, f);
}

}  // namespace

Code com_whole_inc(Code code) { return whole_inc(code, kComBand); }
Code com_whole_dec(Code code) { return whole_dec(code, kComBand); }
Code com_fract_inc(Code code) { return fract_inc(code); }
Code com_fract_dec(Code code) { return fract_dec(code); }
Code nav_whole_inc(Code code) { return whole_inc(code, kNavBand); }
Code nav_whole_dec(Code code) { return whole_dec(code, kNavBand); }
Code nav_fract_inc(Code code) { return fract_inc(code); }
Code nav_fract_dec(Code code) { return fract_dec(code); }

}  // namespace gauge
