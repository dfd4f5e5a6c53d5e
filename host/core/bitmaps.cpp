/*
 * Turns device-independent bitmaps into RGBA images and serves a loaded module's bitmaps by
 * number. decode_dib checks the info header, sizes, depth and data length before it allocates. It
 * then copies each row into the image, flips bottom-up files and turns pure black transparent.
 * decode_bmp_file checks and strips the 14-byte file header first. ModuleBitmaps::get finds the
 * bytes in the module's resources on Windows, or in a numbered .bmp file elsewhere, decodes them
 * and caches the result, a null result included.
 */
#include "host/core/bitmaps.h"

#include <filesystem>
#include <stdexcept>

#include "host/core/careful_file.h"
#include "host/core/module_library.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace host {
namespace {

// Little-endian reads. u32 casts the top byte before the shift to bit 24, so the shift is done
// unsigned.
std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Limits that keep a broken bitmap from asking for absurd memory.
constexpr std::int64_t kMaxSide = 8192;
// The largest bitmap file of that side, with room for its headers.
[[maybe_unused]] constexpr std::size_t kMaxBitmapFileBytes =
    static_cast<std::size_t>(kMaxSide) * kMaxSide * 4 + (1 << 16);

}  // namespace

render::Image decode_dib(const std::uint8_t* data, std::size_t size, const std::string& what) {
  auto fail = [&](const char* why) { throw std::runtime_error(what + ": " + why); };
  if (size < 40) fail("bitmap too short");
  const std::uint32_t header_size = u32(data);
  // The header's own size must cover the 40 bytes of fields read below and must fit within the
  // data.
  if (header_size < 40 || header_size > size) fail("bad bitmap header");
  // Width and height are signed 32-bit fields; a negative height marks rows stored top-down.
  const std::int64_t width = static_cast<std::int32_t>(u32(data + 4));
  const std::int64_t raw_height = static_cast<std::int32_t>(u32(data + 8));
  const std::uint32_t bits = u16(data + 14);
  const std::uint32_t compression = u32(data + 16);
  std::uint32_t colours = u32(data + 32);
  const bool top_down = raw_height < 0;
  const std::int64_t height = top_down ? -raw_height : raw_height;
  // Checked before anything is allocated: each side must be 1 to 8192 pixels.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) fail("bad bitmap size");
  // Compression 3 (bit fields) is accepted only at 32 bits, where pixels are still read as plain
  // B, G, R bytes.
  if (compression != 0 && !(compression == 3 && bits == 32))
    fail("compressed bitmaps are not read");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    fail("unsupported bit depth");
  const bool paletted = bits <= 8;
  // A colour count of 0, or one above what the depth allows, means the full palette, e.g. 256
  // entries at 8 bits. Unpaletted depths keep no palette.
  if (paletted && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
  if (!paletted) colours = 0;
  // With bit fields and a bare 40-byte header, three 4-byte colour masks follow the header, ahead
  // of the pixel rows.
  std::size_t offset = header_size + (compression == 3 && header_size == 40 ? 12 : 0);
  const std::uint8_t* palette = data + offset;
  offset += static_cast<std::size_t>(colours) * 4;
  // Rows are padded to whole 32-bit words. For example, 10 pixels at 4 bits need 40 bits, which
  // round up to 64 bits, so each row is 8 bytes.
  const std::size_t row_bytes = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  // The remaining bytes are divided by the row size rather than the rows multiplied out, so the
  // length check itself cannot overflow.
  if (offset > size || (size - offset) / row_bytes < static_cast<std::size_t>(height))
    fail("bitmap data too short");

  render::Image img(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < img.height(); ++y) {
    const int file_row = top_down ? y : img.height() - 1 - y;
    const std::uint8_t* src = data + offset + static_cast<std::size_t>(file_row) * row_bytes;
    std::uint8_t* dst = img.row(y);
    for (int x = 0; x < img.width(); ++x, dst += 4) {
      std::uint8_t r, g, b;
      if (paletted) {
        const int bit = x * static_cast<int>(bits);
        // Pixels are packed from the high bits of a byte down. At 4 bits, x = 2 is the high nibble
        // of src[1] (shift 4), and x = 3 is its low nibble (shift 0).
        const std::uint32_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= colours) fail("palette index out of range");
        b = palette[index * 4];
        g = palette[index * 4 + 1];
        r = palette[index * 4 + 2];
      } else {
        // 24- and 32-bit pixels are stored B, G, R; the fourth byte of a 32-bit pixel is not read.
        const std::uint8_t* p = src + static_cast<std::size_t>(x) * (bits / 8);
        b = p[0];
        g = p[1];
        r = p[2];
      }
      // Pure black is transparent; every other colour is opaque.
      const bool clear = r == 0 && g == 0 && b == 0;
      dst[0] = r;
      dst[1] = g;
      dst[2] = b;
      dst[3] = clear ? 0 : 255;
    }
  }
  return img;
}

render::Image decode_bmp_file(const std::uint8_t* data, std::size_t size, const std::string& what) {
  if (size < 14 || data[0] != 'B' || data[1] != 'M')
    throw std::runtime_error(what + ": not a bitmap file");
  // The DIB starts right after the 14-byte file header; decode_dib does every other check.
  return decode_dib(data + 14, size - 14, what);
}

const render::Image* ModuleBitmaps::get(std::int32_t number) {
  auto it = cache_.find(number);
  // A cached null is returned too, so a number with no bitmap is looked up only once.
  if (it != cache_.end()) return it->second.get();
  std::unique_ptr<render::Image> image;
#if defined(_WIN32)
  HMODULE h = reinterpret_cast<HMODULE>(module_.handle());
  // Resource numbers are 16 bits; a larger value would be read as a name pointer.
  HRSRC res = number > 0 && number < 0x10000
                  ? FindResourceA(h, MAKEINTRESOURCEA(number), MAKEINTRESOURCEA(2) /* RT_BITMAP */)
                  : nullptr;
  if (res) {
    HGLOBAL loaded = LoadResource(h, res);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(h, res);
    if (bytes)
      image = std::make_unique<render::Image>(
          decode_dib(static_cast<const std::uint8_t*>(bytes), size,
                     module_.name() + " bitmap " + std::to_string(number)));
  }
#else
  // With no file of that number, image stays null and the null is cached. A read or decode failure
  // throws before anything is cached, so the next call tries again.
  const std::string path = module_.bitmap_dir() + "/" + std::to_string(number) + ".bmp";
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    const std::string bytes = host::read_regular_file(path, kMaxBitmapFileBytes, "bitmap");
    image = std::make_unique<render::Image>(
        decode_bmp_file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), path));
  }
#endif
  const render::Image* result = image.get();
  cache_.emplace(number, std::move(image));
  return result;
}

}  // namespace host
