#include "bitmap.h"

#include <algorithm>

namespace art {

Bitmap::Bitmap(int number_, int width_, int height_, int bits_, Rgb fill)
    : number(number_),
      width(width_),
      height(height_),
      bits_per_pixel(bits_),
      pixels(static_cast<std::size_t>(width_ * height_), fill) {}

void Bitmap::fill_rect(int x, int y, int w, int h, Rgb colour) {
  for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) at(xx, yy) = colour;
}

Bitmap placeholder(int number, int width, int height, int bits_per_pixel) {
  Bitmap bmp(number, width, height, bits_per_pixel, Rgb{96, 96, 104});
  bmp.fill_rect(1, 1, width - 2, height - 2, Rgb{48, 48, 52});
  return bmp;
}

Bitmap black(int number, int width, int height, int bits_per_pixel) {
  return Bitmap(number, width, height, bits_per_pixel, kBlack);
}

}  // namespace art
