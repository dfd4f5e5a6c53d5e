// Scaling a bitmap for a placed gauge: factors too small to draw anything are
// refused without converting their span to an integer, and a zoom beyond the
// scaled-image limit is an error rather than an allocation.
#include "render/resample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Resample, FactorsOutsideTheLimitsAreRefused) {
  const render::Image src(8, 8, render::Rgba{200, 100, 50, 255});
  struct Case {
    double sx, sy;
    int width, height;  // 0 x 0: refused, nothing to draw
  } const cases[] = {
      {0.5, 0.5, 4, 4}, {2, 1, 16, 8},           {render::kMinScaleFactor, 1, 1, 8},
      {4e-10, 1, 0, 0}, {1, 1e-300, 0, 0},       {0, 1, 0, 0},
      {-1, 1, 0, 0},    {std::nan(""), 1, 0, 0}, {HUGE_VAL, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const render::Image out = render::resample(src, c.sx, c.sy);
    EXPECT_EQ(out.width(), c.width) << c.sx << " x " << c.sy;
    EXPECT_EQ(out.height(), c.height) << c.sx << " x " << c.sy;
  }
  EXPECT_THROW(render::resample(src, 1e4, 1e4), render::ScaleError);
  EXPECT_THROW(render::resample(src, 1e300, 1), render::ScaleError);
}

}  // namespace
