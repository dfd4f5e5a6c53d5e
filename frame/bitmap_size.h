// A numbered bitmap of a module as the records name it and the artwork draws
// it. Each module keeps one table of these; a series of frames (icons) is its
// first bitmap, the frames following by number at the same size, and its
// frame count is read by the icon's record and the artwork's loop alike.
#pragma once

#include <cstdint>

namespace gauge {

struct BitmapSize {
  std::int32_t number;
  std::int32_t width, height;
  std::int32_t bits_per_pixel = 8;
  std::int32_t frames = 1;

  // Frame k of a series that starts here.
  constexpr BitmapSize frame(std::int32_t k) const {
    return {number + k, width, height, bits_per_pixel};
  }
  // The same pictures under another number, as another module build carries them.
  constexpr BitmapSize renumbered(std::int32_t other_number) const {
    return {other_number, width, height, bits_per_pixel, frames};
  }
};

}  // namespace gauge
