#include "render/draw_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

// Image coordinates in fixed point: 16 bits of fraction.
constexpr int kFixedBits = 16;
constexpr std::int64_t kFixedUnit = std::int64_t{1} << kFixedBits;
constexpr std::int64_t kFixedFraction = kFixedUnit - 1;
constexpr double kFixedOne = kFixedUnit;
// Coordinates beyond this are off any canvas; keeps fixed-point sums in range.
constexpr double kMaxCoordinate = 1 << 20;
// A row of the canvas is never this long; a row starting further off the
// image than kMaxRowStart (in image pixels) cannot reach it. Both keep the
// fixed-point sums within 64 bits.
constexpr int kMaxRowPixels = 1 << 25;
constexpr double kMaxRowStart = 70368744177664.0;  // 2^46
static_assert(kMaxRowStart >= kMaxCoordinate * kMaxRowPixels * 2);

std::int64_t to_fixed(double v) {
  return static_cast<std::int64_t>(std::floor(v * kFixedOne + 0.5));
}

// Bilinear mix of four pixels (p00 p10 over p01 p11) by fx, fy in 256ths:
// vertically first, then across, each step rounding down. Integer SSE2
// where there is SSE2 (both of our targets), else two channels at a time;
// a zero fraction gives the pixel itself either way. The weights of a
// pixel are made apart from the mix, so that a row whose fractions stay
// the same makes them once.
#if defined(__SSE2__)
struct Weights {
  __m128i up, down, across;
  void set_across(std::uint32_t fx) {
    const auto l = static_cast<short>(256 - fx), r = static_cast<short>(fx);
    across = _mm_set_epi16(r, r, r, r, l, l, l, l);
  }
  void set_down(std::uint32_t fy) {
    up = _mm_set1_epi16(static_cast<short>(256 - fy));
    down = _mm_set1_epi16(static_cast<short>(fy));
  }
};
inline Weights weights(std::uint32_t fx, std::uint32_t fy) {
  Weights w;
  w.set_across(fx);
  w.set_down(fy);
  return w;
}
inline std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, const Weights& w) {
  const __m128i zero = _mm_setzero_si128();
  auto pair = [&](std::uint32_t a, std::uint32_t b) {
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                _mm_cvtsi32_si128(static_cast<int>(b))),
                             zero);
  };
  const __m128i top = pair(p00, p10), bottom = pair(p01, p11);
  const __m128i down =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, w.up), _mm_mullo_epi16(bottom, w.down)), 8);
  __m128i across = _mm_mullo_epi16(down, w.across);
  across = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
}
// The two pixels at p over the two at q, for the same mix; whether all
// four are transparent (then the mix is too, and need not be made).
struct Quad {
  __m128i top, bottom;
  explicit Quad(const std::uint8_t* p, const std::uint8_t* q)
      : top(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
        bottom(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q))) {}
  bool transparent() const {
    const __m128i any = _mm_or_si128(top, bottom);
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) & 0xFF) == 0xFF;
  }
};
inline std::uint32_t bilinear(const Quad& quad, const Weights& w) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(quad.top, zero),
                bottom = _mm_unpacklo_epi8(quad.bottom, zero);
  const __m128i down =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, w.up), _mm_mullo_epi16(bottom, w.down)), 8);
  __m128i across = _mm_mullo_epi16(down, w.across);
  across = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
}
#else
struct Weights {
  std::uint32_t fx, fy;
  void set_across(std::uint32_t f) { fx = f; }
  void set_down(std::uint32_t f) { fy = f; }
};
inline Weights weights(std::uint32_t fx, std::uint32_t fy) { return Weights{fx, fy}; }
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & 0x00FF00FF) * g + (b & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FF) * g + ((b >> 8) & 0x00FF00FF) * f) & 0xFF00FF00;
  return rb | ag;
}
inline std::uint32_t bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, const Weights& w) {
  return mix(mix(p00, p01, w.fy), mix(p10, p11, w.fy), w.fx);
}
struct Quad {
  std::uint32_t p00, p10, p01, p11;
  explicit Quad(const std::uint8_t* p, const std::uint8_t* q)
      : p00(load_pixel(p)), p10(load_pixel(p + 4)), p01(load_pixel(q)), p11(load_pixel(q + 4)) {}
  bool transparent() const { return (p00 | p10 | p01 | p11) == 0; }
};
inline std::uint32_t bilinear(const Quad& quad, const Weights& w) {
  return bilinear(quad.p00, quad.p10, quad.p01, quad.p11, w);
}
#endif

// The fractions of a fixed-point image coordinate, in 256ths.
inline std::uint32_t fraction(std::int64_t f) {
  return static_cast<std::uint32_t>((f >> (kFixedBits - 8)) & 0xFF);
}

// A whole-pixel shift: a plain copy through "over", opaque runs at once.
void blit(Canvas& canvas, const PixelRect& box, const Image& image, int dx, int dy,
          const Mask& mask) {
  // An image as wide as the canvas, put over whole rows: its rows and the
  // canvas's follow each other alike, so that opaque rows go in one copy.
  const int width = canvas.width;
  const bool whole_rows = !mask.image && dx == 0 && box.x0 == 0 && box.x1 == width &&
                          image.width() == width &&
                          canvas.stride == static_cast<std::ptrdiff_t>(width) * 4;
  auto opaque_row = [&](int y) {
    const auto& spans = image.spans(y - dy);
    return spans.size() == 1 && spans.front().opaque && spans.front().x0 == 0 &&
           spans.front().x1 == width;
  };
  for (int y = box.y0; y < box.y1; ++y) {
    if (whole_rows && opaque_row(y)) {
      int end = y + 1;
      while (end < box.y1 && opaque_row(end)) ++end;
      std::memcpy(canvas.row(y), image.row(y - dy),
                  static_cast<std::size_t>(end - y) * static_cast<std::size_t>(width) * 4);
      y = end - 1;
      continue;
    }
    const std::uint8_t* src = image.row(y - dy) + (box.x0 - dx) * 4;
    std::uint8_t* dst = canvas.row(y) + box.x0 * 4;
    if (mask.image) {
      // Only where the mask's row shows: elsewhere it hides the image.
      const std::int64_t my = std::int64_t{y} - mask.offset_y;  // a mask may be anywhere
      if (my < 0 || my >= mask.image->height()) continue;
      const std::uint8_t* mask_row = mask.image->row(static_cast<int>(my));
      for (const Image::Span& span : mask.image->spans(static_cast<int>(my))) {
        const int a =
            static_cast<int>(std::max<std::int64_t>(box.x0, std::int64_t{span.x0} + mask.offset_x));
        const int b =
            static_cast<int>(std::min<std::int64_t>(box.x1, std::int64_t{span.x1} + mask.offset_x));
        for (int x = a; x < b; ++x) {
          const std::uint32_t m = mask_row[(x - mask.offset_x) * 4 + 3];
          const std::uint32_t px = load_pixel(src + (x - box.x0) * 4);
          std::uint8_t* d = dst + (x - box.x0) * 4;
          store_pixel(d, over_pixel(m == 255 ? px : scale_pixel(px, m), load_pixel(d)));
        }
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

bool placement_in_range(const Affine& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
  return true;
}

bool whole_pixel_shift(const Affine& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
         m.ty == std::floor(m.ty);
}

}  // namespace

bool covers_opaque(const Image& image, const Affine& m, const Mask& mask, const PixelRect& area) {
  if (image.empty() || mask.image || !placement_in_range(m) || !whole_pixel_shift(m)) return false;
  const int dx = static_cast<int>(m.tx), dy = static_cast<int>(m.ty);
  if (area.x0 < dx || area.y0 < dy || area.x1 > dx + image.width() || area.y1 > dy + image.height())
    return false;
  for (int y = area.y0; y < area.y1; ++y) {
    const auto& spans = image.spans(y - dy);
    const bool whole_row = spans.size() == 1 && spans.front().opaque &&
                           spans.front().x0 <= area.x0 - dx && spans.front().x1 >= area.x1 - dx;
    if (!whole_row) return false;
  }
  return true;
}

void draw_image(Canvas& canvas, const PixelRect& clip, const Image& image, const Affine& m,
                const Mask& mask) {
  if (image.empty() || !placement_in_range(m)) return;
  const PixelRect bounds = clip.intersect(PixelRect{0, 0, canvas.width, canvas.height});
  if (bounds.empty()) return;
  const double w = image.width(), h = image.height();

  // Whole-pixel shifts take the copy path, which gives the same pixels.
  if (whole_pixel_shift(m)) {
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
  if (box.empty() || box.x1 - box.x0 > kMaxRowPixels) return;

  // Inverse placement: canvas point to image point. An image squashed to a
  // millionth of a pixel shows nothing, and its steps would not fit the
  // fixed-point numbers.
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  for (double v : {ia, ib, ic, id})
    if (!(std::fabs(v) <= kMaxCoordinate)) return;
  const std::int64_t du = to_fixed(ia), dv = to_fixed(ic);
  const int iw = image.width(), ih = image.height();
  const std::uint8_t* const pixels = image.row(0);
  const std::ptrdiff_t image_stride = static_cast<std::ptrdiff_t>(iw) * 4;
  auto texel = [&](std::int64_t u, std::int64_t v) -> std::uint32_t {
    if (u < 0 || v < 0 || u >= iw || v >= ih) return 0;
    return load_pixel(image.row(static_cast<int>(v)) + u * 4);
  };
  const double one = kFixedOne;
  // Where a canvas pixel's taps fall: at least one inside the image
  // (edge), or all four (inner).
  auto edge = [&](std::int64_t fu, std::int64_t fv) {
    return fu >= -kFixedUnit && fu < iw * kFixedUnit && fv >= -kFixedUnit && fv < ih * kFixedUnit;
  };
  auto inner = [&](std::int64_t fu, std::int64_t fv) {
    return fu >= 0 && fu < (iw - 1) * kFixedUnit && fv >= 0 && fv < (ih - 1) * kFixedUnit;
  };
  // A step of whole image pixels keeps the fraction along that axis, and
  // so its weights, along a row.
  const bool steady_u = (du & kFixedFraction) == 0, steady_v = (dv & kFixedFraction) == 0;
  for (int y = box.y0; y < box.y1; ++y) {
    const double px = box.x0 + 0.5 - m.tx, py = y + 0.5 - m.ty;
    // Image coordinates in pixel-centre space (centre of pixel 0 at 0).
    const double u0 = ia * px + ib * py - 0.5, v0 = ic * px + id * py - 0.5;
    // A row that starts this far off the image never reaches it (a step is
    // at most kMaxCoordinate pixels, a row at most kMaxRowPixels long), and
    // its fixed-point numbers would not fit.
    if (!(std::fabs(u0) < kMaxRowStart) || !(std::fabs(v0) < kMaxRowStart)) continue;
    const std::int64_t fu0 = to_fixed(u0);
    const std::int64_t fv0 = to_fixed(v0);
    // Columns where any tap is inside the image, and where all four are.
    int lo = 0, hi = box.x1 - box.x0;
    column_range(fu0, du, -one, iw * one, lo, hi);
    column_range(fv0, dv, -one, ih * one, lo, hi);
    int inner_lo = lo, inner_hi = hi;
    column_range(fu0, du, 0, (iw - 1) * one, inner_lo, inner_hi);
    column_range(fv0, dv, 0, (ih - 1) * one, inner_lo, inner_hi);
    // The mask's row, and the columns it covers.
    const std::uint8_t* mask_row = nullptr;
    const std::vector<Image::Span>* mask_spans = nullptr;
    if (mask.image) {
      // In 64 bits: a mask may be offset anywhere.
      const std::int64_t my = std::int64_t{y} - mask.offset_y;
      if (my < 0 || my >= mask.image->height()) continue;
      mask_row = mask.image->row(static_cast<int>(my));
      // Only between the first and last pixels of the mask's row that show.
      const auto& spans = mask.image->spans(static_cast<int>(my));
      mask_spans = &spans;
      if (spans.empty()) continue;
      // In 64 bits: a mask may be offset anywhere. Within the columns left,
      // the mask's own column is small, so the loops below stay in int.
      const std::int64_t shift = std::int64_t{mask.offset_x} - box.x0;
      const std::int64_t from = std::max<std::int64_t>(lo, shift + spans.front().x0);
      const std::int64_t to = std::min<std::int64_t>(hi, shift + spans.back().x1);
      if (from >= to) continue;
      lo = static_cast<int>(from), hi = static_cast<int>(to);
    }
    // The ranges above are wide by a column or so: narrowed here to the
    // exact columns, so that the loops below need no checks.
    auto at = [&](int i, auto&& test) { return test(fu0 + i * du, fv0 + i * dv); };
    while (lo < hi && !at(lo, edge)) ++lo;
    while (hi > lo && !at(hi - 1, edge)) --hi;
    inner_lo = std::max(inner_lo, lo), inner_hi = std::min(inner_hi, hi);
    while (inner_lo < inner_hi && !at(inner_lo, inner)) ++inner_lo;
    while (inner_hi > inner_lo && !at(inner_hi - 1, inner)) --inner_hi;
    if (inner_lo >= inner_hi) inner_lo = inner_hi = hi;

    std::uint8_t* row = canvas.row(y) + box.x0 * 4;
    // The mask's alpha at a column; fully shown without a mask.
    auto shown = [&](int i) -> std::uint32_t {
      return mask_row ? mask_row[(box.x0 + i - mask.offset_x) * 4 + 3] : 255;
    };
    auto put = [&](int i, std::uint32_t alpha, std::uint32_t value) {
      if (value == 0) return;
      if (alpha != 255) value = scale_pixel(value, alpha);
      store_pixel(row + i * 4, over_pixel(value, load_pixel(row + i * 4)));
    };
    // Columns with taps outside the image, which count as transparent.
    auto edge_columns = [&](int from, int to) {
      for (int i = from; i < to; ++i) {
        const std::uint32_t alpha = shown(i);
        if (alpha == 0) continue;
        const std::int64_t fu = fu0 + i * du, fv = fv0 + i * dv;
        const std::int64_t iu = fu >> kFixedBits, iv = fv >> kFixedBits;
        put(i, alpha,
            bilinear(texel(iu, iv), texel(iu + 1, iv), texel(iu, iv + 1), texel(iu + 1, iv + 1),
                     weights(fraction(fu), fraction(fv))));
      }
    };
    // Columns whose four taps are all inside; four transparent taps give a
    // transparent pixel, which changes nothing. Made for each kind of row:
    // with or without a mask, and with the weights across and down made
    // once, where the steps keep their fraction, or at each column.
    auto inner_columns = [&](int from, int to, auto steady_u, auto steady_v, auto masked) {
      std::int64_t fu = fu0 + from * du, fv = fv0 + from * dv;
      Weights w = weights(fraction(fu), fraction(fv));
      // With both steady, the taps move by whole pixels: by a fixed offset.
      std::int64_t offset = (fv >> kFixedBits) * image_stride + (fu >> kFixedBits) * 4;
      const std::int64_t offset_step = (dv >> kFixedBits) * image_stride + (du >> kFixedBits) * 4;
      for (int i = from; i < to; ++i, fu += du, fv += dv, offset += offset_step) {
        std::uint32_t alpha = 255;
        if constexpr (decltype(masked)::value) {
          alpha = mask_row[(box.x0 + i - mask.offset_x) * 4 + 3];
          if (alpha == 0) continue;
        }
        const std::uint8_t* p;
        if constexpr (decltype(steady_u)::value && decltype(steady_v)::value)
          p = pixels + offset;
        else
          p = pixels + (fv >> kFixedBits) * image_stride + (fu >> kFixedBits) * 4;
        const Quad quad(p, p + image_stride);
        if (quad.transparent()) continue;
        if constexpr (!decltype(steady_u)::value) w.set_across(fraction(fu));
        if constexpr (!decltype(steady_v)::value) w.set_down(fraction(fv));
        put(i, alpha, bilinear(quad, w));
      }
    };
    edge_columns(lo, inner_lo);
    auto choose = [](bool flag, auto&& then) {
      if (flag)
        then(std::true_type{});
      else
        then(std::false_type{});
    };
    choose(steady_u, [&](auto su) {
      choose(steady_v, [&](auto sv) {
        if (!mask_row) return inner_columns(inner_lo, inner_hi, su, sv, std::false_type{});
        // Masked: only the runs of the mask's row that show, and only the
        // runs that show in part look up the mask at each column.
        for (const Image::Span& span : *mask_spans) {
          const int from = std::max(inner_lo, mask.offset_x + span.x0 - box.x0);
          const int to = std::min(inner_hi, mask.offset_x + span.x1 - box.x0);
          if (from >= to) continue;
          if (span.opaque)
            inner_columns(from, to, su, sv, std::false_type{});
          else
            inner_columns(from, to, su, sv, std::true_type{});
        }
      });
    });
    edge_columns(inner_hi, hi);
  }
}

}  // namespace render
