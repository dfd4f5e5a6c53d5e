// The real DLLs through the Windows API: every module's version resource, and
// its bitmaps loaded by number with their own size and bit depth.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "bitmap_resources.h"
#include "host/core/host.h"

namespace {

using bitmap_resources::module_path;

// Reads the first language and code page pair, builds "\StringFileInfo\" plus both as four hex
// digits plus the key, and returns that string, or a marker in angle brackets when either lookup
// fails.
std::string version_string(const std::vector<char>& block, const char* key) {
  struct Translation {
    WORD language, codepage;
  }* translation = nullptr;
  UINT size = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &size) ||
      size < sizeof(Translation))
    return "<no translation>";
  char path[128];
  wsprintfA(path, "\\StringFileInfo\\%04x%04x\\%s", translation->language, translation->codepage,
            key);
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
  // The high word holds the major number and the low word the minor, so 0x00010000 means 1.0, and
  // the low dword of zero makes it 1.0.0.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(version_string(block, "FileDescription"), "Flight Simulator 2004 Gauge");
  EXPECT_EQ(version_string(block, "FileVersion"), "1.0.0");
  EXPECT_EQ(version_string(block, "ProductVersion"), "1.0.0");
}

TEST(DllResources, BitmapsLoadByNumberWithTheirSizeAndDepth) {
  // Loaded as a data file, so only the resources are mapped and no module code runs.
  HMODULE m =
      LoadLibraryExA(module_path("EngineSwitches").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  // Each bitmap is looked up by its resource number and keeps the size and depth stored with it.
  const bitmap_resources::Bitmap black = bitmap_resources::load(m, 352);
  EXPECT_EQ(black.width, 50);
  EXPECT_EQ(black.height, 50);
  EXPECT_EQ(black.bits, 8);
  EXPECT_TRUE(black.black);
  const bitmap_resources::Bitmap button = bitmap_resources::load(m, 354);
  EXPECT_EQ(button.width, 19);
  EXPECT_EQ(button.height, 19);
  EXPECT_EQ(button.bits, 8);
  EXPECT_FALSE(button.black);
  FreeLibrary(m);
}

}  // namespace
