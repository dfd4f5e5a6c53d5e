// The real DLLs through the Windows API: every module's version resource, and
// its bitmaps loaded by number with their own size and bit depth.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace {

std::string module_path(const std::string& name) {
  return host::default_gauges_dir() + "/" + host::module_file_name(name);
}

std::string version_string(const std::vector<char>& block, const char* key) {
  struct Translation {
    WORD language, codepage;
  }* translation = nullptr;
  UINT size = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &size) || size < sizeof(Translation))
    return "<no translation>";
  char path[128];
  wsprintfA(path, "\\StringFileInfo\\%04x%04x\\%s", translation->language, translation->codepage, key);
  char* value = nullptr;
  if (!VerQueryValueA(block.data(), path, reinterpret_cast<void**>(&value), &size)) return "<none>";
  return value;
}

TEST(DllResources, VersionResourceReadsAsAGaugeDll) {
  const std::string path = module_path("EngineSwitches");
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << path;
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixed_size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixed_size));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(version_string(block, "FileDescription"), "Flight Simulator 2004 Gauge");
  EXPECT_EQ(version_string(block, "FileVersion"), "1.0.0");
  EXPECT_EQ(version_string(block, "ProductVersion"), "1.0.0");
}

struct BitmapInfo {
  int width = 0, height = 0, bits = 0;
  bool black_throughout = false;
};

BitmapInfo load_bitmap(HMODULE module, int number) {
  BitmapInfo info;
  HBITMAP bmp = static_cast<HBITMAP>(
      LoadImageA(module, MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bmp) return info;
  DIBSECTION dib{};
  if (GetObjectA(bmp, sizeof dib, &dib) == sizeof dib) {
    info.width = dib.dsBm.bmWidth;
    info.height = dib.dsBm.bmHeight;
    info.bits = dib.dsBm.bmBitsPixel;
    // Black throughout: every palette entry that a pixel uses is (0, 0, 0).
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    info.black_throughout = true;
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x)
        if (GetPixel(dc, x, y) != RGB(0, 0, 0)) info.black_throughout = false;
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  DeleteObject(bmp);
  return info;
}

TEST(DllResources, BitmapsLoadByNumberWithTheirSizeAndDepth) {
  HMODULE m = LoadLibraryExA(module_path("EngineSwitches").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  const BitmapInfo black = load_bitmap(m, 352);
  EXPECT_EQ(black.width, 50);
  EXPECT_EQ(black.height, 50);
  EXPECT_EQ(black.bits, 8);
  EXPECT_TRUE(black.black_throughout);
  const BitmapInfo button = load_bitmap(m, 354);
  EXPECT_EQ(button.width, 19);
  EXPECT_EQ(button.height, 19);
  EXPECT_EQ(button.bits, 8);
  EXPECT_FALSE(button.black_throughout);
  FreeLibrary(m);
}

}  // namespace
