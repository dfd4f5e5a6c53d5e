// Putting images on a canvas: what a command list leaves where one command
// covers another, and placements too thin to show.
#include "render/draw_image.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "render/draw_list.h"

namespace {

constexpr render::Rgba kGround{10, 20, 30, 255};
constexpr render::Rgba kPaint{200, 100, 50, 255};

render::DrawCommand fill(const render::PixelRect& area) {
  render::DrawCommand c;
  c.clip = area;
  c.colour = kGround;
  return c;
}

render::DrawCommand image_at(const render::Image& image, double x, double y,
                             const render::PixelRect& clip) {
  render::DrawCommand c;
  c.kind = render::DrawCommand::Kind::kImage;
  c.clip = clip;
  c.image = &image;
  c.placement = render::Affine::translation(x, y);
  return c;
}

// A ground filled and a picture put over it: wherever the picture does not
// cover the ground with opaque pixels, the ground shows.
TEST(DrawImage, TheGroundShowsWhereThePictureOverItIsTransparentOrAbsent) {
  const render::PixelRect window{0, 0, 4, 3};
  render::Image opaque(4, 3, kPaint);
  render::Image holed(4, 3, kPaint);
  holed.set(1, 1, render::Rgba{});
  struct Case {
    const char* what;
    const render::Image* picture;
    double x, y;
    render::PixelRect clip;
    int ground_x, ground_y;  // a pixel where the ground shows, or -1
  };
  const Case cases[] = {
      {"opaque, whole window", &opaque, 0, 0, window, -1, -1},
      {"one transparent pixel", &holed, 0, 0, window, 1, 1},
      {"shifted right", &opaque, 1, 0, window, 0, 2},
      {"shifted down", &opaque, 0, 1, window, 3, 0},
      {"clipped", &opaque, 0, 0, {0, 0, 4, 2}, 2, 2},
      {"between pixels", &opaque, 0.5, 0, window, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    render::Image canvas_image(4, 3, render::Rgba{1, 2, 3, 4});
    render::Canvas canvas = canvas_image.canvas();
    render::execute({fill(window), image_at(*c.picture, c.x, c.y, c.clip)}, canvas);
    if (c.ground_x >= 0) {
      EXPECT_EQ(canvas_image.at(c.ground_x, c.ground_y), kGround);
    }
    int painted = 0;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const render::Rgba p = canvas_image.at(x, y);
        EXPECT_TRUE(p == kGround || p.a == 255) << x << "," << y;
        painted += p == kPaint;
      }
    EXPECT_GT(painted, 0);
  }
}

TEST(DrawImage, APlacementTooThinToShowDrawsNothing) {
  const render::Image picture(8, 8, kPaint);
  render::Image canvas_image(16, 16);
  render::Canvas canvas = canvas_image.canvas();
  // Nearly flat: a determinant just above nothing, with a huge inverse.
  for (const render::Affine& m :
       {render::Affine{2e-15, 0, 0, 1000, 4, 4}, render::Affine{1000, 0, 0, 2e-15, 4, 4}}) {
    render::draw_image(canvas, {0, 0, 16, 16}, picture, m);
    EXPECT_TRUE(canvas_image == render::Image(16, 16));
  }
}

// An image drawn through a mask offset anywhere: only where the mask lies
// does the image show, and offsets at the int limits change nothing.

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
