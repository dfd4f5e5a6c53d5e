// The bitmaps of EngineSwitches and SystemsPanel in the real DLLs: exactly
// the numbers the gauges name, each with its size and depth; those drawn as
// transparent are black throughout.
#include <gtest/gtest.h>

#include <map>

#include "bitmap_resources.h"

namespace {

using bitmap_resources::Bitmap;

// Expects the bitmap drawn normally, at 8 bits unless bits is given.
Bitmap face(int w, int h, int bits = 8) { return {w, h, bits, false}; }
// Expects the transparent flag set; depth defaults to 8 bits here as well.
Bitmap black(int w, int h, int bits = 8) { return {w, h, bits, true}; }

TEST(EngineBitmaps, EngineSwitches) {
  // Keyed by resource number, so the map comparison fails on a missing, extra or differing bitmap,
  // not just a wrong one.
  const std::map<int, Bitmap> expected = {
      {260, face(800, 109)},    {261, face(800, 109)},    {262, face(72, 10)},
      {263, face(800, 109)},    {272, black(118, 124)},   {273, face(651, 30)},
      {274, face(75, 30)},      {304, black(49, 212)},    {306, face(49, 212)},
      {307, face(49, 212)},     {309, face(302, 302)},    {310, face(138, 21)},
      {336, face(302, 302)},    {337, face(140, 10)},     {342, black(200, 204)},
      {343, face(200, 204)},    {344, face(200, 204)},    {352, black(50, 50)},
      {354, face(19, 19)},      {356, black(75, 73, 24)}, {358, face(75, 73)},
      {359, face(75, 73, 24)},  {384, black(200, 199)},   {386, face(200, 199)},
      {387, face(200, 199)},    {388, face(200, 199)},    {389, face(200, 199)},
      {390, face(200, 199)},    {404, face(20, 19)},      {405, face(20, 19, 24)},
      {407, black(75, 73, 24)},
  };
  // The whole map is compared at once, so the module must hold these numbers and no others.
  EXPECT_EQ(bitmap_resources::all("EngineSwitches"), expected);
}

TEST(EngineBitmaps, SystemsPanel) {
  // Not const: the two runs below are added after the list.
  std::map<int, Bitmap> expected = {
      {276, face(600, 117)}, {278, face(77, 117)},  {279, face(77, 117)},  {280, face(79, 117)},
      {281, face(79, 117)},  {294, face(75, 117)},  {295, face(75, 117)},  {296, face(61, 117)},
      {297, face(61, 117)},  {304, face(200, 382)}, {306, face(200, 382)}, {307, face(200, 382)},
      {320, face(343, 344)}, {339, face(302, 290)}, {340, face(110, 29)},
  };
  // Adds four entries, 290 through 293, all 72 by 117; the next loop adds 322 through 324 at 343
  // by 344.
  for (int n = 290; n <= 293; ++n) expected[n] = face(72, 117);
  for (int n = 322; n <= 324; ++n) expected[n] = face(343, 344);
  EXPECT_EQ(bitmap_resources::all("SystemsPanel"), expected);
}

}  // namespace
