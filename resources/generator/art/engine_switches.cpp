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
      if (d2 >= 16 && d2 <= 30 && !(dy < 0 && dx >= -2 && dx <= 2))
        bmp.at(x, y) = Rgb{245, 235, 235};
    }
  bmp.fill_rect(9, 3, 1, 6, Rgb{245, 235, 235});
  return bmp;
}

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  // engine strips
  set.push_back(placeholder(260, 800, 109, 8));  // EngineL face
  set.push_back(placeholder(261, 800, 109, 8));  // cover over the needles' pivot ends
  set.push_back(placeholder(262, 72, 10, 8));    // strip needle
  set.push_back(placeholder(263, 800, 109, 8));  // EngineR face
  // compass: black background, card and its window
  set.push_back(black(272, 118, 124));
  set.push_back(placeholder(273, 651, 30, 8));
  set.push_back(placeholder(274, 75, 30, 8));
  // carburettor heat: black background, lever off and on
  set.push_back(black(304, 49, 212));
  set.push_back(placeholder(306, 49, 212, 8));
  set.push_back(placeholder(307, 49, 212, 8));
  // outside air temperature
  set.push_back(placeholder(309, 302, 302, 8));
  set.push_back(placeholder(310, 138, 21, 8));
  // ammeter
  set.push_back(placeholder(336, 302, 302, 8));
  set.push_back(placeholder(337, 140, 10, 8));
  // primer: black background, knob in and out
  set.push_back(black(342, 200, 204));
  set.push_back(placeholder(343, 200, 204, 8));
  set.push_back(placeholder(344, 200, 204, 8));
  // window toggles
  set.push_back(black(352, 50, 50));
  set.push_back(power_button());
  // avionics master: black background, lever down and up
  set.push_back(black(356, 75, 73, 24));
  set.push_back(placeholder(358, 75, 73, 8));
  set.push_back(placeholder(359, 75, 73, 24));
  // key switch: black background, OFF, R, L, BOTH, START
  set.push_back(black(384, 200, 199));
  for (int n = 386; n <= 390; ++n) set.push_back(placeholder(n, 200, 199, 8));
  // GPS/NAV button N and G
  set.push_back(placeholder(404, 20, 19, 8));
  set.push_back(placeholder(405, 20, 19, 24));
  // panel light click spot
  set.push_back(black(407, 75, 73, 24));
  return set;
}

const bool registered = register_art_set("EngineSwitches", draw);

}  // namespace
}  // namespace art
