// The 256-colour palette of an 8-bit bitmap. Pure black means transparent to
// the host, so it has an entry of its own that only pure black maps to.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "bitmap.h"

namespace art {

struct Palette {
  std::vector<Rgb> colours;  // entry 0 is black; at most 256 entries
  // The entry for a colour: black only for black, otherwise the nearest other.
  int index_of(Rgb c);

 private:
  std::map<std::uint32_t, int> memo_;
};

// The bitmap's own colours when they fit; otherwise a median cut of its
// non-black colours, weighted by how many pixels have them.
Palette make_palette(const Bitmap& bmp);

}  // namespace art
