// A module's bitmap resources as Windows loads them: every number, with the
// size and bit depth it keeps, and whether it is black throughout.
#pragma once

#include <windows.h>

#include <map>
#include <ostream>
#include <string>

#include "host/core/host.h"

namespace bitmap_resources {

// What load found for one resource; every field stays zero when the resource cannot be loaded.
struct Bitmap {
  int width = 0, height = 0, bits = 0;
  bool black = false;
  bool operator==(const Bitmap&) const = default;
};

// gtest calls PrintTo to show a Bitmap in a failed expectation, for example "16x16x8 black".
inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << b.width << "x" << b.height << "x" << b.bits << (b.black ? " black" : "");
}

inline std::string module_path(const std::string& name) {
  return host::default_gauges_dir() + "/" + host::module_file_name(name);
}

inline Bitmap load(HMODULE module, WORD number) {
  Bitmap info;
  // LR_CREATEDIBSECTION keeps the bitmap's own depth.
  HBITMAP bmp = static_cast<HBITMAP>(
      LoadImageA(module, MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bmp) return info;
  DIBSECTION dib{};
  // GetObjectA fills the whole DIBSECTION only for a DIB section; otherwise info stays zero.
  if (GetObjectA(bmp, sizeof dib, &dib) == sizeof dib) {
    info.width = dib.dsBm.bmWidth;
    info.height = dib.dsBm.bmHeight;
    info.bits = dib.dsBm.bmBitsPixel;
    // GetPixel needs the bitmap selected into a device context, and the old object is put back
    // before that context is deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    // Starts true and stops at the first pixel that is not black, so a 0x0 bitmap counts as black.
    info.black = true;
    for (int y = 0; y < info.height && info.black; ++y)
      for (int x = 0; x < info.width && info.black; ++x)
        if (GetPixel(dc, x, y) != RGB(0, 0, 0)) info.black = false;
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  DeleteObject(bmp);
  return info;
}

inline BOOL CALLBACK collect_number(HMODULE, LPCSTR, LPSTR name, LONG_PTR out) {
  // Only resources with numeric identifiers are kept. Named ones are skipped, and returning TRUE
  // continues the enumeration.
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::map<int, Bitmap>*>(out)->emplace(
        static_cast<int>(reinterpret_cast<ULONG_PTR>(name)), Bitmap{});
  return TRUE;
}

// Every bitmap of the module, by number.
inline std::map<int, Bitmap> all(const std::string& module_name) {
  std::map<int, Bitmap> out;
  // Loaded only as a data file. A module that cannot be loaded gives an empty map.
  HMODULE m = LoadLibraryExA(module_path(module_name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!m) return out;
  EnumResourceNamesA(m, RT_BITMAP, collect_number, reinterpret_cast<LONG_PTR>(&out));
  for (auto& [number, info] : out) info = load(m, static_cast<WORD>(number));
  FreeLibrary(m);
  return out;
}

}  // namespace bitmap_resources
