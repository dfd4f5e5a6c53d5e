// A module's numbered bitmaps as images: pure black becomes transparent.
//
// Natively the bench reads <module>_bitmaps/NNN.bmp beside the shared object;
// on Windows it reads the module's bitmap resources by number. Both give the
// same device-independent bitmap (header, palette, rows), decoded by one
// decoder, so both targets draw the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "render/canvas.h"

namespace host {
class LoadedModule;
}

namespace host {

// Decodes a DIB that begins with its 40-byte (or larger) info header: 1, 4, 8
// bits with a palette, or 24 and 32 bits; rows bottom-up or top-down, no
// compression. Throws std::runtime_error naming `what` on malformed data.
render::Image decode_dib(const std::uint8_t* data, std::size_t size, const std::string& what);

// The same from a .bmp file's bytes (14-byte file header, then the DIB).
render::Image decode_bmp_file(const std::uint8_t* data, std::size_t size, const std::string& what);

// Bitmaps of one loaded module, read once and kept.
class ModuleBitmaps {
 public:
  explicit ModuleBitmaps(const host::LoadedModule& module) : module_(module) {}
  // The bitmap of that number; null if the module has none.
  const render::Image* get(std::int32_t number);

 private:
  const host::LoadedModule& module_;
  std::map<std::int32_t, std::unique_ptr<render::Image>> cache_;
};

}  // namespace host
