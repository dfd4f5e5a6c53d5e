// Bitmaps of RenderFixture, the module of the drawing tests: plain shapes in
// distinct colours, so that tests can find what was drawn.
#include "art/art_sets.h"
#include "bitmap.h"

namespace art {
namespace {

constexpr Rgb kFace{60, 60, 70};
constexpr Rgb kWhite{255, 255, 255};

// A needle pointing right from its pivot (2, 2): a bar three pixels high.
Bitmap needle(int number, int length, Rgb colour) {
  Bitmap bmp({number, length, 5});
  bmp.fill_rect(0, 1, length, 3, colour);
  return bmp;
}

Bitmap disc(int number, int size, Rgb colour) {
  Bitmap bmp({number, size, size});
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - r, dy = y + 0.5 - r;
      if (dx * dx + dy * dy <= r * r) bmp.at(x, y) = colour;
    }
  return bmp;
}

}  // namespace

std::vector<Bitmap> render_fixture_set() {
  std::vector<Bitmap> set;
  set.emplace_back(gauge::BitmapSize{100, 200, 200}, kFace);  // dial face
  set.push_back(needle(101, 80, kWhite));
  set.push_back(needle(102, 70, Rgb{255, 200, 0}));
  set.push_back(needle(103, 60, Rgb{0, 200, 255}));
  set.emplace_back(gauge::BitmapSize{110, 100, 50}, kFace);  // icons face
  set.emplace_back(gauge::BitmapSize{111, 20, 20}, Rgb{255, 0, 0});
  set.emplace_back(gauge::BitmapSize{112, 20, 20}, Rgb{0, 255, 0});
  set.emplace_back(gauge::BitmapSize{113, 20, 20}, Rgb{0, 0, 255});
  set.emplace_back(gauge::BitmapSize{120, 100, 40}, kFace);  // drum face
  Bitmap strip({121, 20, 200, 24}, kBlack);  // ten cells, cell n in grey level 20 * (n + 1)
  for (int n = 0; n < 10; ++n) {
    const auto level = static_cast<std::uint8_t>(20 * (n + 1));
    strip.fill_rect(0, n * 20, 20, 20, Rgb{level, level, level});
  }
  set.push_back(strip);
  set.emplace_back(gauge::BitmapSize{122, 20, 20}, kWhite);   // the drum's window
  set.emplace_back(gauge::BitmapSize{130, 140, 80}, kFace);   // text face
  set.emplace_back(gauge::BitmapSize{140, 200, 200}, kFace);  // sprite face
  Bitmap arrow({141, 100, 100, 24},
               Rgb{0, 0, 120});  // texture: blue, a white bar from the middle up
  arrow.fill_rect(48, 5, 4, 45, kWhite);
  set.push_back(arrow);
  set.push_back(disc(142, 100, kWhite));                      // the sprite's round window
  set.emplace_back(gauge::BitmapSize{150, 100, 100}, kFace);  // slider face
  set.emplace_back(gauge::BitmapSize{151, 10, 10}, Rgb{250, 120, 0});
  set.push_back(black({160, 50, 50}));
  set.push_back(black({161, 20, 20, 24}));
  set.emplace_back(gauge::BitmapSize{170, 100, 100}, kFace);  // clickable face
  return set;
}

}  // namespace art
