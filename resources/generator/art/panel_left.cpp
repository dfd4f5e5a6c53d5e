// Bitmaps of module PanelLeft.
#include "bitmap.h"

namespace art {
namespace {

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  set.push_back(placeholder(256, 500, 500, 8));                                 // side wall
  for (int n = 322; n <= 324; ++n) set.push_back(placeholder(n, 353, 286, 8));  // handle
  return set;
}

const bool registered = register_art_set("PanelLeft", draw);

}  // namespace
}  // namespace art
