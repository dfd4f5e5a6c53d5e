// Pixel storage for drawing. Every pixel is four bytes R, G, B, A with the
// colour premultiplied by alpha, so that "over" blending and filtering are
// plain weighted sums. Pixel (x, y) covers the square [x, x+1) x [y, y+1) and
// stands for its centre (x + 0.5, y + 0.5).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace render {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// A caller-owned pixel area: rows of `stride` bytes, each holding `width`
// pixels.
struct Canvas {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  std::uint8_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  void fill(Rgba colour);
};

// A rectangle in pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// An image that owns its pixels (tightly packed rows).
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  Canvas canvas() {
    spans_.clear();
    return Canvas{pixels_.data(), width_, height_, width_ * 4};
  }
  const std::uint8_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_ * 4;
  }
  std::uint8_t* row(int y) {
    spans_.clear();
    return pixels_.data() + static_cast<std::size_t>(y) * width_ * 4;
  }
  Rgba at(int x, int y) const;
  void set(int x, int y, Rgba c);
  const std::vector<std::uint8_t>& bytes() const { return pixels_; }
  bool operator==(const Image& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }

  // The runs of each row that are not fully transparent, for copying whole
  // runs at once: x0, x1 and whether every pixel of the run is opaque. Made
  // on first use; the image must not change afterwards.
  struct Span {
    int x0, x1;
    bool opaque;
  };
  const std::vector<Span>& spans(int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  mutable std::vector<std::vector<Span>> spans_;
};

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Premultiplied "over": src on top of dst.
inline void blend_over(std::uint8_t* dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                       std::uint32_t a) {
  if (a == 0) return;
  if (a == 255) {
    dst[0] = static_cast<std::uint8_t>(r);
    dst[1] = static_cast<std::uint8_t>(g);
    dst[2] = static_cast<std::uint8_t>(b);
    dst[3] = 255;
    return;
  }
  const std::uint32_t k = 255 - a;
  dst[0] = static_cast<std::uint8_t>(r + div255(dst[0] * k));
  dst[1] = static_cast<std::uint8_t>(g + div255(dst[1] * k));
  dst[2] = static_cast<std::uint8_t>(b + div255(dst[2] * k));
  dst[3] = static_cast<std::uint8_t>(a + div255(dst[3] * k));
}

// Pixels as 32-bit words (R in the low byte), for blending two channels at
// a time. On a little-endian machine (both of our targets) that is the
// bytes' own order, moved as one word.
inline std::uint32_t load_pixel(const std::uint8_t* p) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  } else {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
  }
}
inline void store_pixel(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, sizeof v);
  } else {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
  }
}

// Each of the two 8-bit lanes (bits 0-7 and 16-23) times k / 255, rounded
// as div255 does.
inline std::uint32_t lanes_scale255(std::uint32_t lanes, std::uint32_t k) {
  std::uint32_t t = (lanes & 0x00FF00FF) * k + 0x00800080;
  return ((t + ((t >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// Premultiplied "over" of whole pixels; the same results as blend_over.
inline std::uint32_t over_pixel(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  const std::uint32_t k = 255 - a;
  return src + (lanes_scale255(dst, k) | (lanes_scale255(dst >> 8, k) << 8));
}

// Whole pixel times m / 255.
inline std::uint32_t scale_pixel(std::uint32_t px, std::uint32_t m) {
  return lanes_scale255(px, m) | (lanes_scale255(px >> 8, m) << 8);
}

// Colour of a gauge record (0x00BBGGRR) as an opaque pixel.
Rgba from_colorref(std::uint32_t bbggrr);

}  // namespace render
