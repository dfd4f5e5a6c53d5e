// PNG files of rendered images, and PNG pictures in memory. A file is written
// under a temporary name and renamed into place, so no half-written file is
// left behind on an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "render/canvas.h"

namespace render {

// zlib's level for every PNG: measured on the live panel's pictures, 1
// compresses them almost as well as 6 at a fraction of the time.
inline constexpr int kPngDeflateLevel = 1;

// Every row is filtered with Paeth's predictor: on the panel's pictures it
// compresses as well as trying all five filters on each row, which took
// four times as long.
inline constexpr int kPngRowFilter = 4;

// Throws std::runtime_error naming the path on failure.
void write_png(const Image& image, const std::string& path);

// A PNG of `height` rows of `width` premultiplied RGBA pixels, each row
// `stride_bytes` after the one above. Throws std::runtime_error when it
// cannot be encoded.
std::string encode_png(const std::uint8_t* pixels, int width, int height, std::size_t stride_bytes);

}  // namespace render
