#include "render/png.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "stb_image_write.h"

namespace render {
namespace {

void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

void write_png(const Image& image, const std::string& path) {
  if (image.empty()) throw std::runtime_error(path + ": nothing to write (empty image)");
  // PNG stores straight (not premultiplied) colour.
  std::vector<unsigned char> straight(image.bytes());
  for (std::size_t i = 0; i < straight.size(); i += 4) {
    const unsigned a = straight[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<unsigned char>((straight[i + c] * 255u + a / 2) / a);
  }
  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(append, &png, image.width(), image.height(), 4, straight.data(),
                              image.width() * 4))
    throw std::runtime_error(path + ": cannot encode PNG");
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error(path + ": cannot write");
  const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (written && closed) std::filesystem::rename(tmp, path, ec);
  if (!written || !closed || ec) {
    std::remove(tmp.c_str());
    throw std::runtime_error(path + ": cannot write");
  }
}

}  // namespace render
