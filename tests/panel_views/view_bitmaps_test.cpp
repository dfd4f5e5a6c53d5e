// The bitmaps of PanelViews and PanelLeft in the real DLLs, each with its
// size and depth.
#include <gtest/gtest.h>

#include <map>

#include "bitmap_resources.h"

namespace {

using bitmap_resources::Bitmap;

// Compares every bitmap resource of PanelViews and PanelLeft with an exact map of resource number
// to width, height, depth and flag, so any extra or missing bitmap fails. face builds an 8-bit
// entry with the flag false; only 272 sets it true.
Bitmap face(int w, int h) { return {w, h, 8, false}; }

TEST(ViewBitmaps, PanelViews) {
  std::map<int, Bitmap> expected = {
      {256, face(500, 659)}, {272, {429, 485, 8, true}}, {273, face(287, 243)},
      {274, face(163, 178)}, {336, face(512, 489)},      {338, face(193, 161)},
      {340, face(134, 102)}, {401, face(10, 6)},
  };
  for (int n = 288; n <= 291; ++n) expected[n] = face(88, 360);
  for (int n = 320; n <= 325; ++n) expected[n] = face(30, 190);
  EXPECT_EQ(bitmap_resources::all("PanelViews"), expected);
}

TEST(ViewBitmaps, PanelLeft) {
  const std::map<int, Bitmap> expected = {
      {256, face(500, 500)}, {322, face(353, 286)}, {323, face(353, 286)}, {324, face(353, 286)}};
  EXPECT_EQ(bitmap_resources::all("PanelLeft"), expected);
}

}  // namespace
