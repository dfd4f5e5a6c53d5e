// Module-side float-to-integer conversions: defined for every double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/safe_math.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Drops the fraction toward zero, clamps anything past the int32 range to the nearer bound, and
// maps NaN to 0: -250.7 gives -250, -3e9 gives INT32_MIN.
TEST(SafeMath, SaturatingTruncation) {
  struct Case {
    double in;
    std::int32_t out;
  } const cases[] = {
      {12345.9, 12345}, {-250.7, -250},  {2147483647.0, INT32_MAX}, {1e300, INT32_MAX},
      {kInf, INT32_MAX}, {-kInf, INT32_MIN}, {-2147483648.0, INT32_MIN}, {-3e9, INT32_MIN},
      {std::nan(""), 0},
  };
  // The input is streamed so that a failure names it.
  for (const Case& c : cases) EXPECT_EQ(gauge::trunc_saturate_i32(c.in), c.out) << c.in;
}

// Keeps the integer part modulo 2^32 or 2^8, read as signed: 2^31 gives INT32_MIN, and 255.9 gives
// 255, read as -1; NaN and infinity give 0.
TEST(SafeMath, WrappingTruncationKeepsTheLow32And8Bits) {
  EXPECT_EQ(gauge::trunc_wrap_i32(4294967296.0 + 7.9), 7);
  EXPECT_EQ(gauge::trunc_wrap_i32(2147483648.0), INT32_MIN);
  EXPECT_EQ(gauge::trunc_wrap_i32(-1.5), -1);
  EXPECT_EQ(gauge::trunc_wrap_i32(std::nan("")), 0);
  EXPECT_EQ(gauge::trunc_wrap_i32(kInf), 0);
  EXPECT_EQ(gauge::trunc_wrap_i32(1e300), 0);  // a multiple of 2^32
  EXPECT_EQ(gauge::trunc_wrap_i8(127.0), 127);
  EXPECT_EQ(gauge::trunc_wrap_i8(128.0), -128);
  EXPECT_EQ(gauge::trunc_wrap_i8(255.9), -1);
  EXPECT_EQ(gauge::trunc_wrap_i8(256.0), 0);
  EXPECT_EQ(gauge::trunc_wrap_i8(-1.0), -1);
}

}  // namespace
