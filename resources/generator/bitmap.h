// A bitmap being drawn: RGB pixels, its resource number and the bit depth it
// is stored with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/bitmap_size.h"

namespace art {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};

struct Bitmap {
  int number = 0;
  int width = 0;
  int height = 0;
  int bits_per_pixel = 8;   // 8 (palette) or 24
  std::vector<Rgb> pixels;  // row-major, top row first

  Bitmap(int number_, int width_, int height_, int bits_, Rgb fill = kBlack);
  // At its number, size and depth from the module's bitmap table.
  explicit Bitmap(const gauge::BitmapSize& size, Rgb fill = kBlack)
      : Bitmap(size.number, size.width, size.height, size.bits_per_pixel, fill) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void fill_rect(int x, int y, int w, int h, Rgb colour);
};

// A placeholder face: a dark grey plate with a lighter rim, never pure black
// inside, so that it shows where the final artwork goes.
Bitmap placeholder(int number, int width, int height, int bits_per_pixel);
// A bitmap that is black throughout (drawn as transparent by the host).
Bitmap black(int number, int width, int height, int bits_per_pixel = 8);
inline Bitmap black(const gauge::BitmapSize& size) { return Bitmap(size, kBlack); }

}  // namespace art
