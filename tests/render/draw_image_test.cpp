// An image drawn through a mask offset anywhere: only where the mask lies
// does the image show, and offsets at the int limits change nothing.
#include "host/render/draw_image.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

constexpr int kSide = 8;
const render::Rgba kBackground{0, 0, 0, 255};

render::Image drawn_through_mask(int offset_x, int offset_y) {
  const render::Image picture(kSide, kSide, render::Rgba{200, 100, 50, 255});
  const render::Image mask(kSide, kSide, render::Rgba{0, 0, 0, 255});
  render::Image target(kSide, kSide, kBackground);
  render::Canvas canvas = target.canvas();
  render::draw_image(canvas, render::PixelRect{0, 0, kSide, kSide}, picture, render::Affine{},
                     render::Mask{&mask, offset_x, offset_y});
  return target;
}

TEST(DrawImageMask, TheImageShowsWhereTheMaskLies) {
  EXPECT_EQ(drawn_through_mask(0, 0), render::Image(kSide, kSide, render::Rgba{200, 100, 50, 255}));
  const render::Image shifted = drawn_through_mask(kSide / 2, 0);
  EXPECT_EQ(shifted.at(kSide / 2 - 1, 0), kBackground);
  EXPECT_EQ(shifted.at(kSide / 2, 0), (render::Rgba{200, 100, 50, 255}));
}

TEST(DrawImageMask, AMaskOffsetAtTheIntLimitsShowsNothing) {
  using L = std::numeric_limits<int>;
  const render::Image blank(kSide, kSide, kBackground);
  for (const auto& [x, y] : {std::pair{L::min(), 0}, std::pair{0, L::min()}, std::pair{L::max(), 0},
                             std::pair{0, L::max()}, std::pair{L::min(), L::max()}})
    EXPECT_EQ(drawn_through_mask(x, y), blank) << x << ", " << y;
}

}  // namespace
