// The stb single-file libraries, compiled once. Their transcendental
// functions are ours (det_math) so that text rasterizes the same on every
// target.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "render/det_math.h"
#include "render/png.h"

#define STBTT_cos(x) render::dmath::cos_rad(x)
#define STBTT_acos(x) render::dmath::acos_rad(x)
#define STBTT_pow(x, y) render::dmath::pow(x, y)
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"

// PNG's deflate is zlib's: faster and smaller than stb's own, which matters
// for the live panel's pictures, encoded every frame.
#include <zlib.h>

static unsigned char* zlib_compress(unsigned char* data, int data_len, int* out_len, int) {
  uLongf size = compressBound(static_cast<uLong>(data_len));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(data_len), render::kPngDeflateLevel) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *out_len = static_cast<int>(size);
  return out;
}

#define STBIW_ZLIB_COMPRESS zlib_compress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

// Set before any PNG is written: static initialisation of this file, after
// stb's own definition above.
[[maybe_unused]] static const int png_row_filter = stbi_write_force_png_filter =
    render::kPngRowFilter;
