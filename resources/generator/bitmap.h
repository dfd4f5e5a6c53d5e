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

  // At its number, size and depth from the module's bitmap table.
  explicit Bitmap(const gauge::BitmapSize& size, Rgb fill = kBlack);
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void fill_rect(int x, int y, int w, int h, Rgb colour);
};

// A bitmap that is black throughout (drawn as transparent by the host).
inline Bitmap black(const gauge::BitmapSize& size) { return Bitmap(size, kBlack); }

}  // namespace art
