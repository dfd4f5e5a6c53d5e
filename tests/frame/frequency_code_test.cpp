// Frequency code steps over every 16-bit code, against a reference that works
// on the frequency in kilohertz, plus the band edges and codes with digits above 9.
#include "frame/frequency_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using gauge::Code;

// True only when all four digits are 0 to 9, that is, when the code follows the decimal layout the
// reference understands.
bool decimal_digits(Code code) {
  for (int d = 1; d <= 4; ++d)
    if (gauge::code_digit(code, d) > 9) return false;
  return true;
}

// Reference: the whole megahertz above 100 and the hundredths as plain numbers.
struct Freq {
  int whole;
  int hundredths;
};

// Splits the code into two-digit numbers, for example 0x1850 gives whole 18 and hundredths 50.
Freq decode(Code c) {
  return {static_cast<int>(((c >> 12) & 0xF) * 10 + ((c >> 8) & 0xF)),
          static_cast<int>(((c >> 4) & 0xF) * 10 + (c & 0xF))};
}

// The reverse of decode, which needs both parts within 0 to 99.
Code encode(Freq f) {
  return static_cast<Code>(((f.whole / 10) << 12) | ((f.whole % 10) << 8) |
                           ((f.hundredths / 10) << 4) | (f.hundredths % 10));
}

// Steps the whole part and wraps past the band to its other end: 0x3600 stepped up is 36, above
// 35, so it becomes 18; 0x0000 stepped up is 1, which is still below the band and is kept, giving
// 0x0100.
Code ref_whole(Code c, int step, int lo, int hi) {
  Freq f = decode(c);
  f.whole += step;
  if (step > 0 && f.whole > hi) f.whole = lo;
  if (step < 0 && f.whole < lo) f.whole = hi;
  return encode(f);
}

// Channels are 25 kHz apart; the display drops the last 5: .x0 .x2(5) .x5 .x7(5).
Code ref_fract(Code c, int step) {
  Freq f = decode(c);
  const int last = f.hundredths % 10;
  // An off-channel last digit is left as it is, except that stepping up past 97 wraps to 00:
  // 0x1898 becomes 0x1800 and 0x1801 stays.
  if (last != 0 && last != 2 && last != 5 && last != 7) {
    if (step > 0 && f.hundredths > 97) f.hundredths = 0;
    return encode(f);
  }
  // Restores the dropped 5, so .97 becomes 975 kHz; stepping up gives 1000, which wraps to 0.
  int khz = f.hundredths * 10 + (last == 2 || last == 7 ? 5 : 0);
  khz += 25 * step;
  if (khz > 975) khz = 0;
  if (khz < 0) khz = 975;
  // Dividing by ten drops the trailing 5 again: 925 becomes 92.
  f.hundredths = khz / 10;
  return encode(f);
}

// A step function under test paired with its reference.
struct StepCase {
  const char* name;
  std::function<Code(Code)> step;
  std::function<Code(Code)> reference;
};

TEST(FrequencyCode, EveryDecimalCodeMatchesTheReference) {
  // The whole-number band is 18 to 35 for com and 8 to 17 for nav; both fraction steps share one
  // reference.
  const StepCase cases[] = {
      {"com_whole_inc", gauge::com_whole_inc, [](Code c) { return ref_whole(c, 1, 18, 35); }},
      {"com_whole_dec", gauge::com_whole_dec, [](Code c) { return ref_whole(c, -1, 18, 35); }},
      {"nav_whole_inc", gauge::nav_whole_inc, [](Code c) { return ref_whole(c, 1, 8, 17); }},
      {"nav_whole_dec", gauge::nav_whole_dec, [](Code c) { return ref_whole(c, -1, 8, 17); }},
      {"com_fract_inc", gauge::com_fract_inc, [](Code c) { return ref_fract(c, 1); }},
      {"com_fract_dec", gauge::com_fract_dec, [](Code c) { return ref_fract(c, -1); }},
      {"nav_fract_inc", gauge::nav_fract_inc, [](Code c) { return ref_fract(c, 1); }},
      {"nav_fract_dec", gauge::nav_fract_dec, [](Code c) { return ref_fract(c, -1); }},
  };
  for (const StepCase& sc : cases) {
    int mismatches = 0;
    // Runs over all 65536 codes for each step function.
    for (Code code = 0; code <= 0xFFFF; ++code) {
      const Code got = sc.step(code);
      if (decimal_digits(code)) {
        // Only the first five mismatches are reported for each function, but all of them are
        // counted.
        if (got != sc.reference(code) && ++mismatches <= 5)
          ADD_FAILURE() << sc.name << "(0x" << std::hex << code << ") = 0x" << got
                        << ", expected 0x" << sc.reference(code);
        // Bits above 15 are ignored on the way in.
        EXPECT_EQ(sc.step(code | 0xABCD0000u), got) << sc.name << " 0x" << std::hex << code;
      } else {
        // Outside the layout: a defined result within 16 bits.
        ASSERT_LE(got, 0xFFFFu) << sc.name << " 0x" << std::hex << code;
      }
    }
    EXPECT_EQ(mismatches, 0) << sc.name;
  }
}

TEST(FrequencyCode, BandEdgesAndOffChannelDigits) {
  struct Case {
    Code in;
    Code (*fn)(Code);
    Code out;
  } const cases[] = {
      {0x3400, gauge::com_whole_inc, 0x3500},  {0x3500, gauge::com_whole_inc, 0x1800},
      {0x3600, gauge::com_whole_inc, 0x1800},  {0x1700, gauge::com_whole_inc, 0x1800},
      {0x0000, gauge::com_whole_inc, 0x0100},  {0x1800, gauge::com_whole_dec, 0x3500},
      {0x3600, gauge::com_whole_dec, 0x3500},  {0x0000, gauge::com_whole_dec, 0x3500},
      {0x1850, gauge::com_whole_inc, 0x1950},  {0x1800, gauge::com_fract_inc, 0x1802},
      {0x1802, gauge::com_fract_inc, 0x1805},  {0x1805, gauge::com_fract_inc, 0x1807},
      {0x1807, gauge::com_fract_inc, 0x1810},  {0x1895, gauge::com_fract_inc, 0x1897},
      {0x1897, gauge::com_fract_inc, 0x1800},  {0x1898, gauge::com_fract_inc, 0x1800},
      {0x1899, gauge::com_fract_inc, 0x1800},  {0x1801, gauge::com_fract_inc, 0x1801},
      {0x1810, gauge::com_fract_dec, 0x1807},  {0x1802, gauge::com_fract_dec, 0x1800},
      {0x1800, gauge::com_fract_dec, 0x1897},  {0x1898, gauge::com_fract_dec, 0x1898},
      {0x1700, gauge::nav_whole_inc, 0x0800},  {0x0800, gauge::nav_whole_dec, 0x1700},
      {0x11800, gauge::com_whole_inc, 0x1900},
  };
  // Each row gives an input, a step function and the expected result; 0x11800 checks that bits
  // above 15 are ignored.
  for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << std::hex << "input 0x" << c.in;
}

TEST(FrequencyCode, DigitsAboveNineStayInsideTheBandOrSixteenBits) {
  EXPECT_EQ(gauge::com_whole_dec(0xF000), 0x3500u);  // whole part 150 counts as above the band
  EXPECT_EQ(gauge::com_whole_inc(0xF000), 0x1800u);
  EXPECT_EQ(gauge::com_fract_dec(0x18FF), 0x1897u);  // fraction 165 cannot be written back
  // A fraction of 150 is above 97, so stepping up wraps it to 00.
  EXPECT_EQ(gauge::com_fract_inc(0x18F0), 0x1800u);
}

}  // namespace
