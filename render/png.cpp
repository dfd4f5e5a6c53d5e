/*
 * Turns premultiplied RGBA pixels into PNG bytes and PNG files. encode_png copies each row into a
 * tightly packed straight-alpha buffer and hands it to stb's PNG writer, which streams its output
 * through append into a string. write_png encodes an Image's own packed rows, writes the bytes to
 * the path plus ".tmp", and renames that file over the path only after both the write and the
 * close have succeeded.
 */
#include "render/png.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "stb_image_write.h"

namespace render {
namespace {

// stb's write callback: context is the std::string handed to stbi_write_png_to_func, and each
// chunk is appended in the order stb produces it.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string encode_png(const std::uint8_t* pixels, int width, int height,
                       std::size_t stride_bytes) {
  if (width <= 0 || height <= 0) throw std::runtime_error("cannot encode an empty PNG");
  // PNG stores straight (not premultiplied) colour.
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
  // Rows are packed at width * 4 bytes, so stb is given row_bytes as its stride whatever
  // stride_bytes the caller's rows had.
  std::vector<unsigned char> straight(row_bytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = pixels + static_cast<std::size_t>(y) * stride_bytes;
    unsigned char* to = straight.data() + static_cast<std::size_t>(y) * row_bytes;
    for (std::size_t i = 0; i < row_bytes; i += 4) {
      const unsigned a = from[i + 3];
      // Each colour is divided back out of its alpha, rounded to nearest: 64 at alpha 128 gives
      // (64 * 255 + 64) / 128 = 128. Alpha 0 and 255 copy the byte as it is, which also keeps
      // alpha 0 from dividing by zero.
      for (int c = 0; c < 3; ++c)
        to[i + c] = a == 0 || a == 255
                        ? from[i + c]
                        : static_cast<unsigned char>((from[i + c] * 255u + a / 2) / a);
      to[i + 3] = static_cast<unsigned char>(a);
    }
  }
  std::string png;
  if (!stbi_write_png_to_func(append, &png, width, height, 4, straight.data(),
                              static_cast<int>(row_bytes)))
    throw std::runtime_error("cannot encode PNG");
  return png;
}

void write_png(const Image& image, const std::string& path) {
  if (image.empty()) throw std::runtime_error(path + ": nothing to write (empty image)");
  std::string png;
  try {
    png = encode_png(image.bytes().data(), image.width(), image.height(),
                     static_cast<std::size_t>(image.width()) * 4);
  } catch (const std::runtime_error&) {
    // The encoder's message is replaced with one that names the path.
    throw std::runtime_error(path + ": cannot encode PNG");
  }
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error(path + ": cannot write");
  const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  // The error_code form of rename reports a failure in ec instead of throwing, so the branch below
  // can remove the temporary file.
  if (written && closed) std::filesystem::rename(tmp, path, ec);
  if (!written || !closed || ec) {
    std::remove(tmp.c_str());
    throw std::runtime_error(path + ": cannot write");
  }
}

}  // namespace render
