// Bitmaps of module PanelViews.
#include "bitmap.h"

namespace art {
namespace {

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  // PanelC: console, flap lever lowest to highest, trim wheel frames, trim marker
  set.push_back(placeholder(256, 500, 659, 8));
  for (int n = 288; n <= 291; ++n) set.push_back(placeholder(n, 88, 360, 8));
  for (int n = 320; n <= 325; ++n) set.push_back(placeholder(n, 30, 190, 8));
  set.push_back(placeholder(401, 10, 6, 8));
  // Controls: black background, throttle knob, mixture knob
  set.push_back(black(272, 429, 485));
  set.push_back(placeholder(273, 287, 243, 8));
  set.push_back(placeholder(274, 163, 178, 8));
  // PanelT: overhead panel, white and red lenses lit
  set.push_back(placeholder(336, 512, 489, 8));
  set.push_back(placeholder(338, 193, 161, 8));
  set.push_back(placeholder(340, 134, 102, 8));
  return set;
}

const bool registered = register_art_set("PanelViews", draw);

}  // namespace
}  // namespace art
