// The bitmaps of the real RadioStack.gau, loaded by number through the
// Windows API with their own size and bit depth.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "host/core/host.h"

namespace {

// One expected resource: its integer resource id in the module, and the pixel width and height the
// loaded bitmap must report.
struct Bitmap {
  int number, width, height;
};

// Entries are checked one by one, so their order, which is not sorted by id, does not matter.
const Bitmap kBitmaps[] = {
    {272, 600, 537}, {274, 18, 300},  {275, 18, 30},  {277, 114, 67}, {278, 114, 67},
    {279, 114, 67},  {291, 60, 50},   {292, 60, 50},  {294, 52, 33},  {295, 52, 33},
    {305, 18, 240},  {306, 18, 24},   {307, 26, 29},  {309, 104, 63}, {310, 104, 63},
    {311, 104, 63},  {312, 104, 63},  {313, 104, 63}, {368, 113, 67}, {369, 113, 67},
    {370, 113, 67},  {321, 500, 111}, {323, 51, 52},  {324, 51, 52},  {336, 603, 126},
    {338, 26, 81},   {339, 26, 81},   {340, 26, 81},  {342, 16, 24},  {352, 25, 40},
    {354, 25, 40},   {355, 25, 40},
};

TEST(RadioStackBitmaps, EveryBitmapLoadsByNumberWithItsSizeAt8Bits) {
  const std::string path =
      host::default_gauges_dir() + "/" + host::module_file_name("RadioStack");
  // LOAD_LIBRARY_AS_DATAFILE maps the module only for resource lookup, so none of its code runs.
  HMODULE m = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr) << path;
  for (const Bitmap& b : kBitmaps) {
    SCOPED_TRACE(b.number);
    // Width and height of 0 keep the resource's own size, and LR_CREATEDIBSECTION keeps its stored
    // bit depth instead of converting to the screen's format, which the 8-bit check needs.
    HBITMAP bmp = static_cast<HBITMAP>(
        LoadImageA(m, MAKEINTRESOURCEA(b.number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bmp, nullptr);
    DIBSECTION dib{};
    // GetObject fills a whole DIBSECTION only for a DIB section, so a return of exactly its size
    // confirms LoadImage made one.
    ASSERT_EQ(GetObjectA(bmp, sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, b.width);
    EXPECT_EQ(dib.dsBm.bmHeight, b.height);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 8);
    DeleteObject(bmp);
  }
  FreeLibrary(m);
}

}  // namespace
