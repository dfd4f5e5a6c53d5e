// The resampler at any factors, and images drawn at any placement and clip:
// no pixel outside the clip changes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/draw_image.h"
#include "render/resample.h"

namespace {

constexpr int kMaxSourceSide = 64;
constexpr int kCanvasSide = 48;
constexpr double kMaxQuickPixels = 1 << 14;

template <class T>
T take(const std::uint8_t*& data, std::size_t& size) {
  T v{};
  const std::size_t n = size < sizeof v ? size : sizeof v;
  std::memcpy(&v, data, n);
  data += n;
  size -= n;
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int w = take<std::uint8_t>(data, size) % (kMaxSourceSide + 1);
  const int h = take<std::uint8_t>(data, size) % (kMaxSourceSide + 1);
  const double sx = take<double>(data, size);
  const double sy = take<double>(data, size);
  render::Affine placement;
  placement.a = take<double>(data, size);
  placement.b = take<double>(data, size);
  placement.c = take<double>(data, size);
  placement.d = take<double>(data, size);
  placement.tx = take<double>(data, size);
  placement.ty = take<double>(data, size);
  render::PixelRect clip;
  clip.x0 = take<std::int32_t>(data, size);
  clip.y0 = take<std::int32_t>(data, size);
  clip.x1 = take<std::int32_t>(data, size);
  clip.y1 = take<std::int32_t>(data, size);

  render::Image src(w, h);
  {
    render::Canvas c = src.canvas();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * 4; ++x) c.row(y)[x] = size ? take<std::uint8_t>(data, size) : 0xA5;
  }
  // Large scaled images are allowed but slow: skip them and spend the time
  // on more inputs, but keep those past the limit, which must be refused
  // before anything is allocated.
  // Each side of a scaled image is at least one pixel.
  const double pixels =
      std::max(1.0, std::ceil(std::abs(sx) * w)) * std::max(1.0, std::ceil(std::abs(sy) * h));
  if (sx >= render::kMinScaleFactor && sy >= render::kMinScaleFactor && pixels > kMaxQuickPixels &&
      pixels <= double(render::kMaxScaledPixels))
    return 0;
  render::Image scaled;
  try {
    scaled = render::resample(src, sx, sy);
  } catch (const render::ScaleError&) {
    return 0;
  }

  render::Image target(kCanvasSide, kCanvasSide, render::Rgba{10, 20, 30, 255});
  const render::Image before = target;
  render::Canvas canvas = target.canvas();
  render::draw_image(canvas, clip, scaled, placement);
  for (int y = 0; y < kCanvasSide; ++y)
    for (int x = 0; x < kCanvasSide; ++x) {
      const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
      if (!inside && std::memcmp(target.row(y) + x * 4, before.row(y) + x * 4, 4) != 0)
        std::abort();
    }
  return 0;
}
