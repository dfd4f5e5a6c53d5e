/*
 * Parses the live panel's binary picture: a 12-byte header, then for each patch a 20-byte header
 * followed by that patch's PNG, with every integer little-endian. Each PNG is decoded to RGBA and
 * turned back into premultiplied colour. A short buffer, a PNG that fails to decode, a size
 * mismatch or any trailing byte makes the result nothing rather than a partial picture.
 */
#include "picture_reader.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

namespace picture_test {
namespace {

// Low byte first: the bytes 0x34 then 0x12 give 0x1234.
std::uint32_t u16(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t u32(const std::string& b, std::size_t at) {
  return u16(b, at) | u16(b, at + 2) << 16;
}

}  // namespace

std::optional<ReadPicture> read_picture(const std::string& b) {
  constexpr std::size_t kPictureHeader = 12, kPatchHeader = 20;
  // The first byte must be 2. Zoom is at offset 2, serial at 4 and patch count at 8.
  if (b.size() < kPictureHeader || b[0] != 2) return std::nullopt;
  ReadPicture picture{int(u16(b, 2)), u32(b, 4), {}};
  const std::uint32_t count = u32(b, 8);
  std::size_t at = kPictureHeader;
  for (std::uint32_t i = 0; i < count; ++i) {
    // at never exceeds b.size(), so this subtraction cannot wrap the way adding png_bytes to at
    // could.
    if (b.size() - at < kPatchHeader) return std::nullopt;
    const std::uint64_t window = u32(b, at) | std::uint64_t{u32(b, at + 4)} << 32;
    ReadPatch patch{window, int(u16(b, at + 8)), int(u16(b, at + 10)), {}};
    const int width = int(u16(b, at + 12)), height = int(u16(b, at + 14));
    const std::size_t png_bytes = u32(b, at + 16);
    at += kPatchHeader;
    if (b.size() - at < png_bytes) return std::nullopt;
    if (png_bytes > 0) {
      int w = 0, h = 0, channels = 0;
      unsigned char* data =
          stbi_load_from_memory(reinterpret_cast<const unsigned char*>(b.data() + at),
                                static_cast<int>(png_bytes), &w, &h, &channels, 4);
      if (!data) return std::nullopt;
      const bool sized = w == width && h == height;
      if (sized) {
        patch.pixels = render::Image(w, h);
        // Straight colour back to the bench's premultiplied colour, exactly.
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w * 4; x += 4) {
            const unsigned char* in = data + (std::size_t(y) * w * 4) + x;
            std::uint8_t* out = patch.pixels.row(y) + x;
            const unsigned a = in[3];
            for (int c = 0; c < 3; ++c)
              out[c] = std::uint8_t(a == 255 ? in[c] : (in[c] * a + 127) / 255);
            out[3] = std::uint8_t(a);
          }
      }
      stbi_image_free(data);
      if (!sized) return std::nullopt;
    } else if (width != 0 && height != 0) {
      return std::nullopt;
    }
    at += png_bytes;
    picture.patches.push_back(std::move(patch));
  }
  if (at != b.size()) return std::nullopt;
  return picture;
}

}  // namespace picture_test
