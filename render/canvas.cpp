/*
 * Fills caller-owned canvases, owns images whose runs of visible pixels are cached, and converts
 * record colours. Each way of writing an Image's pixels (canvas(), the non-const row() and set())
 * clears that cache, so spans() rebuilds it from the current pixels.
 */
#include "render/canvas.h"

#include <algorithm>

namespace render {

void Canvas::fill(Rgba c) {
  for (int y = 0; y < height; ++y) {
    std::uint8_t* p = row(y);
    for (int x = 0; x < width; ++x, p += 4) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
  // The pixel vector starts zeroed, so a fully zero fill colour needs no pass.
  if (fill.a || fill.r || fill.g || fill.b) canvas().fill(fill);
}

Rgba Image::at(int x, int y) const {
  const std::uint8_t* p = row(y) + x * 4;
  return Rgba{p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba c) {
  std::uint8_t* p = row(y) + x * 4;  // row() forgets the spans
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

const std::vector<Image::Span>& Image::spans(int y) const {
  // Builds the runs of every row at once on the first call after the cache was cleared; y must lie
  // in [0, height).
  if (spans_.empty()) {
    spans_.resize(static_cast<std::size_t>(height_));
    for (int r = 0; r < height_; ++r) {
      const std::uint8_t* p = row(r);
      auto& out = spans_[static_cast<std::size_t>(r)];
      for (int x = 0; x < width_;) {
        const std::uint8_t a = p[x * 4 + 3];
        if (a == 0) {
          ++x;
          continue;
        }
        int end = x + 1;
        while (end < width_ && p[end * 4 + 3] != 0 && (p[end * 4 + 3] == 255) == (a == 255)) ++end;
        out.push_back(Span{x, end, a == 255});
        x = end;
      }
    }
  }
  return spans_[static_cast<std::size_t>(y)];
}

Rgba from_colorref(std::uint32_t c) {
  return Rgba{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
              static_cast<std::uint8_t>((c >> 16) & 0xFF), 255};
}

}  // namespace render
