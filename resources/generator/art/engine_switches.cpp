// Bitmaps of module EngineSwitches.
#include "bitmap.h"

namespace art {
namespace {

Rgb red(std::uint8_t level) { return Rgb{level, 20, 20}; }

// Toggle65's face: a red power button.
Bitmap power_button() {
  Bitmap bmp(354, 19, 19, 8, kBlack);
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x) {
      const int dx = x - 9, dy = y - 9, d2 = dx * dx + dy * dy;
      if (d2 <= 81) bmp.at(x, y) = d2 >= 64 ? red(120) : red(200);
    }
  // the power symbol: a ring broken at the top and a bar through the gap
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x) {
      const int dx = x - 9, dy = y - 9, d2 = dx * dx + dy * dy;
      if (d2 >= 16 && d2 <= 30 && !(dy < 0 && dx >= -2 && dx <= 2)) bmp.at(x, y) = Rgb{245, 235, 235};
    }
  bmp.fill_rect(9, 3, 1, 6, Rgb{245, 235, 235});
  return bmp;
}

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  set.push_back(black(352, 50, 50));
  set.push_back(power_button());
  return set;
}

const bool registered = register_art_set("EngineSwitches", draw);

}  // namespace
}  // namespace art
