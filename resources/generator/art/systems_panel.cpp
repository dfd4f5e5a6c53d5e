// Bitmaps of module SystemsPanel.
#include "bitmap.h"

namespace art {
namespace {

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  // switch row: background, then each switch's frames
  set.push_back(placeholder(276, 600, 117, 8));
  set.push_back(placeholder(278, 77, 117, 8));  // anti-collision light off, on
  set.push_back(placeholder(279, 77, 117, 8));
  set.push_back(placeholder(280, 79, 117, 8));  // landing light off, on
  set.push_back(placeholder(281, 79, 117, 8));
  for (int n = 290; n <= 293; ++n) set.push_back(placeholder(n, 72, 117, 8));  // master switch
  set.push_back(placeholder(294, 75, 117, 8));  // electric fuel pump off, on
  set.push_back(placeholder(295, 75, 117, 8));
  set.push_back(placeholder(296, 61, 117, 8));  // light thumbwheel
  set.push_back(placeholder(297, 61, 117, 8));
  // carburettor heat placard and lever off, on
  set.push_back(placeholder(304, 200, 382, 8));
  set.push_back(placeholder(306, 200, 382, 8));
  set.push_back(placeholder(307, 200, 382, 8));
  // fuel selector placard and handle at off, left tank, right tank
  set.push_back(placeholder(320, 343, 344, 8));
  for (int n = 322; n <= 324; ++n) set.push_back(placeholder(n, 343, 344, 8));
  // suction dial and needle
  set.push_back(placeholder(339, 302, 290, 8));
  set.push_back(placeholder(340, 110, 29, 8));
  return set;
}

const bool registered = register_art_set("SystemsPanel", draw);

}  // namespace
}  // namespace art
