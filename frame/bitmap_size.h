// A numbered bitmap of a module as the records name it and the artwork draws
// it. Each module keeps one table of these; a series of frames (icons) is its
// first bitmap, the frames following by number at the same size.
#pragma once

#include <cstdint>

namespace gauge {

struct BitmapSize {
  std::int32_t number;
  std::int32_t width, height;
  std::int32_t bits_per_pixel = 8;

  // Frame k of a series that starts here.
  constexpr BitmapSize frame(std::int32_t k) const {
    return {number + k, width, height, bits_per_pixel};
  }
  // The same picture under another number, as another module build carries it.
  constexpr BitmapSize renumbered(std::int32_t other_number) const {
    return {other_number, width, height, bits_per_pixel};
  }
};

}  // namespace gauge
