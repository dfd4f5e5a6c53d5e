// Text placed anywhere: a baseline or pen position that is not a number or
// lies far off the canvas draws nothing (and converts nothing out of range).
#include "render/fonts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kSide = 40;

render::Image drawn(double x, double baseline) {
  static render::FontLibrary fonts;
  render::Image image(kSide, kSide, render::Rgba{0, 0, 0, 255});
  render::Canvas canvas = image.canvas();
  fonts.face(render::FaceKind::kSans)
      .draw(canvas, render::PixelRect{0, 0, kSide, kSide}, "88", 20, x, baseline,
            {render::Rgba{255, 255, 255, 255}});
  return image;
}

TEST(FontDraw, TextOnTheCanvasShows) {
  EXPECT_NE(drawn(4, 30), render::Image(kSide, kSide, render::Rgba{0, 0, 0, 255}));
}

TEST(FontDraw, TextAtNoNumberOrFarOffTheCanvasDrawsNothing) {
  using L = std::numeric_limits<double>;
  const render::Image blank(kSide, kSide, render::Rgba{0, 0, 0, 255});
  const struct {
    double x, baseline;
  } cases[] = {{4, L::quiet_NaN()},  {4, -L::infinity()},  {4, L::infinity()}, {4, 1e300},
               {L::quiet_NaN(), 30}, {-L::infinity(), 30}, {-1e300, 30},       {3e9, 30}};
  for (const auto& c : cases) EXPECT_EQ(drawn(c.x, c.baseline), blank) << c.x << ", " << c.baseline;
}

}  // namespace
