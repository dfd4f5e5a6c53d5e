// The drawing's own trigonometry agrees with the C library's to far below a
// pixel, over every range the drawing uses.
#include "render/det_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace dm = render::dmath;
// Converts degrees to radians for the library calls, which take radians.
constexpr double kRad = 3.14159265358979323846 / 180.0;

TEST(DetMath, SinCosAndAtan2MatchTheLibraryClosely) {
  // A step of 0.37 lands on many non-round angles across nearly three turns each way.
  for (double d = -1000; d <= 1000; d += 0.37) {
    EXPECT_NEAR(dm::sin_deg(d), std::sin(d * kRad), 1e-12) << d;
    EXPECT_NEAR(dm::cos_deg(d), std::cos(d * kRad), 1e-12) << d;
  }
  // At multiples of 90 degrees the result must be exactly 0, 1 or -1; std::round turns a library
  // value such as 6e-17 into 0.
  for (double d : {0.0, 90.0, 180.0, 270.0, -90.0, 360.0}) {
    EXPECT_EQ(dm::sin_deg(d), std::round(std::sin(d * kRad))) << d;
    EXPECT_EQ(dm::cos_deg(d), std::round(std::cos(d * kRad))) << d;
  }
  for (double y = -50; y <= 50; y += 3.3)
    for (double x = -50; x <= 50; x += 2.9)
      EXPECT_NEAR(dm::atan2_deg(y, x), std::atan2(y, x) / kRad, 1e-10);
  // atan2 of (0, 0) must give 0 rather than an error.
  EXPECT_EQ(dm::atan2_deg(0, 0), 0);
  EXPECT_EQ(dm::atan2_deg(1, 0), 90);
  EXPECT_EQ(dm::atan2_deg(0, -1), 180);
  EXPECT_TRUE(std::isnan(dm::sin_deg(INFINITY)));
  for (double x = -1; x <= 1; x += 0.125) EXPECT_NEAR(dm::acos_rad(x), std::acos(x), 1e-12) << x;
  // Cube roots through pow with exponent 1/3, with a tolerance scaled to the size of the root.
  for (double x : {0.001, 0.5, 2.0, 27.0, 1e6})
    EXPECT_NEAR(dm::pow(x, 1.0 / 3), std::cbrt(x), 1e-12 * std::cbrt(x));
}

}  // namespace
