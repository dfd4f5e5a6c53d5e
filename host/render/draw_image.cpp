#include "host/render/draw_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

constexpr double kFixedOne = 65536.0;
// Coordinates beyond this are off any canvas; keeps fixed-point sums in range.
constexpr double kMaxCoordinate = 1 << 20;

std::int64_t to_fixed(double v) {
  return static_cast<std::int64_t>(std::floor(v * kFixedOne + 0.5));
}

std::uint32_t mask_alpha(const Mask& mask, int x, int y) {
  // In 64 bits: a mask may be offset anywhere.
  const std::int64_t mx = std::int64_t{x} - mask.offset_x, my = std::int64_t{y} - mask.offset_y;
  if (mx < 0 || my < 0 || mx >= mask.image->width() || my >= mask.image->height()) return 0;
  return mask.image->row(static_cast<int>(my))[mx * 4 + 3];
}

// Bilinear mix of four pixels (p00 p10 over p01 p11) by fx, fy in 256ths:
// vertically first, then across, each step rounding down. Integer SSE2
// where there is SSE2 (both of our targets), else two channels at a time;
// a zero fraction gives the pixel itself either way.
#if defined(__SSE2__)
inline std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  auto pair = [&](std::uint32_t a, std::uint32_t b) {
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                _mm_cvtsi32_si128(static_cast<int>(b))),
                             zero);
  };
  const __m128i top = pair(p00, p10), bottom = pair(p01, p11);
  const __m128i down = _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                    _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy)))),
      8);
  const auto l = static_cast<short>(256 - fx), r = static_cast<short>(fx);
  __m128i across = _mm_mullo_epi16(down, _mm_set_epi16(r, r, r, r, l, l, l, l));
  across = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
}
#else
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & 0x00FF00FF) * g + (b & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FF) * g + ((b >> 8) & 0x00FF00FF) * f) & 0xFF00FF00;
  return rb | ag;
}
inline std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
  return mix(mix(p00, p01, fy), mix(p10, p11, fy), fx);
}
#endif

// A whole-pixel shift: a plain copy through "over", opaque runs at once.
void blit(Canvas& canvas, const PixelRect& box, const Image& image, int dx, int dy,
          const Mask& mask) {
  const int n = box.x1 - box.x0;
  for (int y = box.y0; y < box.y1; ++y) {
    const std::uint8_t* src = image.row(y - dy) + (box.x0 - dx) * 4;
    std::uint8_t* dst = canvas.row(y) + box.x0 * 4;
    if (mask.image) {
      for (int i = 0; i < n; ++i) {
        const std::uint32_t m = mask_alpha(mask, box.x0 + i, y);
        if (m == 0) continue;
        const std::uint32_t px = load_pixel(src + i * 4);
        store_pixel(dst + i * 4,
                    over_pixel(m == 255 ? px : scale_pixel(px, m), load_pixel(dst + i * 4)));
      }
      continue;
    }
    // Runs of the image row, cut to the box.
    const int first = box.x0 - dx, last = box.x1 - dx;
    for (const Image::Span& span : image.spans(y - dy)) {
      const int a = std::max(span.x0, first), b = std::min(span.x1, last);
      if (a >= b) continue;
      const std::uint8_t* s = image.row(y - dy) + a * 4;
      std::uint8_t* d = canvas.row(y) + (a + dx) * 4;
      if (span.opaque) {
        std::memcpy(d, s, static_cast<std::size_t>(b - a) * 4);
      } else {
        for (int k = 0; k < b - a; ++k)
          store_pixel(d + k * 4, over_pixel(load_pixel(s + k * 4), load_pixel(d + k * 4)));
      }
    }
  }
}

// Narrows [lo, hi) to the canvas columns of a row whose fixed-point image
// coordinate f0 + i * df lies in [min_f, max_f); conservative by a column,
// so callers still check.
void column_range(std::int64_t f0, std::int64_t df, double min_f, double max_f, int& lo, int& hi) {
  if (df == 0) {
    if (f0 < min_f || f0 >= max_f) hi = lo;
    return;
  }
  double a = (min_f - static_cast<double>(f0)) / static_cast<double>(df);
  double b = (max_f - static_cast<double>(f0)) / static_cast<double>(df);
  if (a > b) std::swap(a, b);
  lo = std::max(lo, static_cast<int>(std::max(-1e9, std::floor(a))));
  hi = std::min(hi, static_cast<int>(std::min(1e9, std::ceil(b) + 1)));
}

}  // namespace

void draw_image(Canvas& canvas, const PixelRect& clip, const Image& image, const Affine& m,
                const Mask& mask) {
  if (image.empty()) return;
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return;
  const PixelRect bounds = clip.intersect(PixelRect{0, 0, canvas.width, canvas.height});
  if (bounds.empty()) return;
  const double w = image.width(), h = image.height();

  // Whole-pixel shifts take the copy path, which gives the same pixels.
  if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
      m.ty == std::floor(m.ty)) {
    const int dx = static_cast<int>(m.tx), dy = static_cast<int>(m.ty);
    const PixelRect box =
        bounds.intersect(PixelRect{dx, dy, dx + image.width(), dy + image.height()});
    if (!box.empty()) blit(canvas, box, image, dx, dy, mask);
    return;
  }

  const double det = m.a * m.d - m.b * m.c;
  if (!(std::fabs(det) > 1e-12)) return;
  // Canvas box holding the placed image, one pixel wider for the filter.
  double x_lo = 1e300, x_hi = -1e300, y_lo = 1e300, y_hi = -1e300;
  for (const auto& [u, v] :
       {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
    const double x = m.a * u + m.b * v + m.tx, y = m.c * u + m.d * v + m.ty;
    x_lo = std::min(x_lo, x), x_hi = std::max(x_hi, x);
    y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
  }
  const PixelRect box = bounds.intersect(
      PixelRect{static_cast<int>(std::floor(x_lo)) - 1, static_cast<int>(std::floor(y_lo)) - 1,
                static_cast<int>(std::ceil(x_hi)) + 1, static_cast<int>(std::ceil(y_hi)) + 1});
  if (box.empty()) return;

  // Inverse placement: canvas point to image point.
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  const std::int64_t du = to_fixed(ia), dv = to_fixed(ic);
  const int iw = image.width(), ih = image.height();
  auto texel = [&](std::int64_t u, std::int64_t v) -> std::uint32_t {
    if (u < 0 || v < 0 || u >= iw || v >= ih) return 0;
    return load_pixel(image.row(static_cast<int>(v)) + u * 4);
  };
  const double one = kFixedOne;
  for (int y = box.y0; y < box.y1; ++y) {
    const double px = box.x0 + 0.5 - m.tx, py = y + 0.5 - m.ty;
    // Image coordinates in pixel-centre space (centre of pixel 0 at 0).
    const std::int64_t fu0 = to_fixed(ia * px + ib * py - 0.5);
    const std::int64_t fv0 = to_fixed(ic * px + id * py - 0.5);
    // Columns where any tap is inside the image, and where all four are.
    int lo = 0, hi = box.x1 - box.x0;
    column_range(fu0, du, -one, iw * one, lo, hi);
    column_range(fv0, dv, -one, ih * one, lo, hi);
    int inner_lo = lo, inner_hi = hi;
    column_range(fu0, du, 0, (iw - 1) * one, inner_lo, inner_hi);
    column_range(fv0, dv, 0, (ih - 1) * one, inner_lo, inner_hi);
    if (inner_lo >= inner_hi) inner_lo = inner_hi = hi;
    // The mask's row, and the columns it covers.
    const std::uint8_t* mask_row = nullptr;
    if (mask.image) {
      // In 64 bits: a mask may be offset anywhere.
      const std::int64_t my = std::int64_t{y} - mask.offset_y;
      if (my < 0 || my >= mask.image->height()) continue;
      mask_row = mask.image->row(static_cast<int>(my));
      // Only between the first and last pixels of the mask's row that show.
      const auto& spans = mask.image->spans(static_cast<int>(my));
      if (spans.empty()) continue;
      const std::int64_t shift = std::int64_t{mask.offset_x} - box.x0;
      const std::int64_t from = std::max<std::int64_t>(lo, shift + spans.front().x0);
      const std::int64_t to = std::min<std::int64_t>(hi, shift + spans.back().x1);
      if (from >= to) continue;
      lo = static_cast<int>(from), hi = static_cast<int>(to);
    }
    std::uint8_t* row = canvas.row(y) + box.x0 * 4;
    auto put = [&](int i, std::uint32_t value) {
      if (value == 0) return;
      if (mask_row) {
        const std::uint32_t a = mask_row[(box.x0 + i - mask.offset_x) * 4 + 3];
        if (a == 0) return;
        if (a != 255) value = scale_pixel(value, a);
      }
      store_pixel(row + i * 4, over_pixel(value, load_pixel(row + i * 4)));
    };
    for (int i = lo; i < hi; ++i) {
      const std::int64_t fu = fu0 + i * du, fv = fv0 + i * dv;
      const std::int64_t iu = fu >> 16, iv = fv >> 16;
      const auto fx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
      const auto fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
      if (i >= inner_lo && i < inner_hi && iu >= 0 && iv >= 0 && iu + 1 < iw && iv + 1 < ih) {
        const std::uint8_t* p = image.row(static_cast<int>(iv)) + iu * 4;
        const std::uint8_t* q = p + static_cast<std::ptrdiff_t>(iw) * 4;
        put(i,
            bilinear(load_pixel(p), load_pixel(p + 4), load_pixel(q), load_pixel(q + 4), fx, fy));
      } else if (iu >= -1 && iv >= -1 && iu < iw && iv < ih) {
        put(i, bilinear(texel(iu, iv), texel(iu + 1, iv), texel(iu, iv + 1), texel(iu + 1, iv + 1),
                        fx, fy));
      }
    }
  }
}

}  // namespace render
