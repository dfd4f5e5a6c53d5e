#include "png_read.h"

#include "stb_image.h"

namespace render_test {

render::Image read_png(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return {};
  render::Image image(w, h);
  // The file holds straight colour; the bench's premultiplied colour comes
  // back exactly, since it never exceeds its alpha.
  for (int y = 0; y < h; ++y) {
    const unsigned char* in = data + static_cast<std::size_t>(y) * w * 4;
    std::uint8_t* out = image.row(y);
    for (int x = 0; x < w * 4; x += 4) {
      const unsigned a = in[x + 3];
      for (int c = 0; c < 3; ++c)
        out[x + c] = static_cast<std::uint8_t>(a == 255 ? in[x + c] : (in[x + c] * a + 127) / 255);
      out[x + 3] = static_cast<std::uint8_t>(a);
    }
  }
  stbi_image_free(data);
  return image;
}

}  // namespace render_test
