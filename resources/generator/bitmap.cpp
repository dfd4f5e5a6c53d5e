/*
 * Makes a bitmap at its table number, size and depth, filled with one colour, and paints
 * rectangles into it.
 */
#include "bitmap.h"

#include <algorithm>

namespace art {

Bitmap::Bitmap(const gauge::BitmapSize& size, Rgb fill)
    : number(size.number),
      width(size.width),
      height(size.height),
      bits_per_pixel(size.bits_per_pixel),
      pixels(static_cast<std::size_t>(size.width * size.height), fill) {}

void Bitmap::fill_rect(int x, int y, int w, int h, Rgb colour) {
  // Both loops clamp to the bitmap, so any part of the rectangle outside it paints nothing.
  for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) at(xx, yy) = colour;
}

}  // namespace art
