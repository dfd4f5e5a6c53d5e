/*
 * Draws an RGBA image onto a canvas through an affine placement, optionally scaling each source
 * pixel by a mask's alpha. draw_image rejects non-finite or oversized coefficients and sends exact
 * whole-pixel shifts to blit. Otherwise it walks every canvas pixel in the placed image's bounding
 * box, maps the pixel centre back through the inverse matrix in 16.16 fixed point, and filters the
 * four nearest image pixels bilinearly. Both paths finish in blend_over, directly or through put.
 * Affine::rotation_about and then_scaled build the matrices that draw_image takes.
 */
#include "host/render/rotation.h"

#include <algorithm>
#include <cmath>

#include "host/render/det_math.h"

namespace render {
namespace {

// 16.16 fixed point: one image pixel is 65536 units, and bits 8 to 15 give the 256ths used as
// filter weights.
constexpr double kFixedOne = 65536.0;
// Coordinates beyond this are off any canvas; keeps fixed-point sums in range.
constexpr double kMaxCoordinate = 1 << 20;

// Rounds to the nearest unit; e.g. 0.25 becomes floor(16384.5) = 16384.
std::int64_t to_fixed(double v) {
  return static_cast<std::int64_t>(std::floor(v * kFixedOne + 0.5));
}

// Returns 0 outside the mask image, so canvas pixels the mask does not cover are not drawn;
// mask.image must be non-null.
std::uint32_t mask_alpha(const Mask& mask, int x, int y) {
  const int mx = x - mask.offset_x, my = y - mask.offset_y;
  if (mx < 0 || my < 0 || mx >= mask.image->width() || my >= mask.image->height()) return 0;
  return mask.image->row(my)[mx * 4 + 3];
}

// A mask alpha of 0 skips the pixel and 255 blends it unchanged; any other alpha multiplies all
// four channels through div255 before blending.
void put(std::uint8_t* dst, const std::uint8_t* px, const Mask& mask, int x, int y) {
  if (!mask.image) {
    blend_over(dst, px[0], px[1], px[2], px[3]);
    return;
  }
  const std::uint32_t m = mask_alpha(mask, x, y);
  if (m == 0) return;
  if (m == 255) {
    blend_over(dst, px[0], px[1], px[2], px[3]);
    return;
  }
  blend_over(dst, div255(px[0] * m), div255(px[1] * m), div255(px[2] * m), div255(px[3] * m));
}

// A whole-pixel shift: a plain copy through "over".
void blit(Canvas& canvas, const PixelRect& box, const Image& image, int dx, int dy,
          const Mask& mask) {
  // box must already lie inside both the canvas and the shifted image, because the source offsets
  // y - dy and x0 - dx are not checked.
  for (int y = box.y0; y < box.y1; ++y) {
    const std::uint8_t* src = image.row(y - dy) + (box.x0 - dx) * 4;
    std::uint8_t* dst = canvas.row(y) + box.x0 * 4;
    if (!mask.image) {
      for (int x = box.x0; x < box.x1; ++x, src += 4, dst += 4) {
        const std::uint32_t a = src[3];
        if (a == 255) {
          std::copy(src, src + 4, dst);
        } else if (a != 0) {
          blend_over(dst, src[0], src[1], src[2], a);
        }
      }
    } else {
      for (int x = box.x0; x < box.x1; ++x, src += 4, dst += 4) put(dst, src, mask, x, y);
    }
  }
}

}  // namespace

// Rotates by degrees, turning +u toward +y, and puts image point (pivot_u, pivot_v) at canvas
// point (x, y): the translation is x minus the rotated pivot, so the pivot maps to exactly (x, y).
Affine Affine::rotation_about(double degrees, double pivot_u, double pivot_v, double x, double y) {
  const double s = dmath::sin_deg(degrees), c = dmath::cos_deg(degrees);
  return Affine{c, -s, s, c, x - (c * pivot_u - s * pivot_v), y - (s * pivot_u + c * pivot_v)};
}

// Scales the placement's output: a, b and tx by sx, c, d and ty by sy, so the scale applies to
// canvas coordinates after rotation.
Affine Affine::then_scaled(double sx, double sy) const {
  return Affine{a * sx, b * sx, c * sy, d * sy, tx * sx, ty * sy};
}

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
  // A determinant near zero collapses the image to a line and nothing is drawn; the negated test
  // also returns on NaN.
  if (!(std::fabs(det) > 1e-12)) return;
  // Canvas box holding the placed image, one pixel wider for the filter.
  double x_lo = 1e300, x_hi = -1e300, y_lo = 1e300, y_hi = -1e300;
  for (const auto& [u, v] :
       {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
    const double x = m.a * u + m.b * v + m.tx, y = m.c * u + m.d * v + m.ty;
    x_lo = std::min(x_lo, x), x_hi = std::max(x_hi, x);
    y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
  }
  // The corner extremes are widened by a pixel on each side before clipping, since filter taps
  // reach one pixel past the image edge.
  const PixelRect box = bounds.intersect(
      PixelRect{static_cast<int>(std::floor(x_lo)) - 1, static_cast<int>(std::floor(y_lo)) - 1,
                static_cast<int>(std::ceil(x_hi)) + 1, static_cast<int>(std::ceil(y_hi)) + 1});
  if (box.empty()) return;

  // Inverse placement: canvas point to image point.
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  // One canvas column to the right adds ia to u and ic to v; the inner loop adds these steps, so
  // rounding error grows along the row.
  const std::int64_t du = to_fixed(ia), dv = to_fixed(ic);
  const int iw = image.width(), ih = image.height();
  for (int y = box.y0; y < box.y1; ++y) {
    // The -0.5 moves to pixel-centre space, so a canvas centre landing on an image pixel's centre
    // gets fraction 0.
    const double px = box.x0 + 0.5 - m.tx, py = y + 0.5 - m.ty;
    // Image coordinates in pixel-centre space (centre of pixel 0 at 0).
    std::int64_t fu = to_fixed(ia * px + ib * py - 0.5);
    std::int64_t fv = to_fixed(ic * px + id * py - 0.5);
    std::uint8_t* dst = canvas.row(y) + box.x0 * 4;
    for (int x = box.x0; x < box.x1; ++x, fu += du, fv += dv, dst += 4) {
      const std::int64_t iu = fu >> 16, iv = fv >> 16;
      // iu of -1 still covers column 0 with weight fx, so only footprints missing the image
      // entirely are skipped.
      if (iu < -1 || iv < -1 || iu >= iw || iv >= ih) continue;
      // E.g. fu = 0x18000 (1.5 pixels) gives iu 1 and fx 128.
      const std::uint32_t fx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
      const std::uint32_t fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
      // The weights sum to 65536 for every fx and fy, so adding 32768 and shifting by 16 rounds to
      // nearest, and 255 in every tap still gives 255.
      const std::uint32_t wts[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy,
                                    fx * fy};
      std::uint32_t acc[4] = {0, 0, 0, 0};
      for (int t = 0; t < 4; ++t) {
        const std::int64_t tu = iu + (t & 1), tv = iv + (t >> 1);
        // Taps outside the image add nothing, so edges fade toward transparent.
        if (wts[t] == 0 || tu < 0 || tv < 0 || tu >= iw || tv >= ih) continue;
        const std::uint8_t* p = image.row(static_cast<int>(tv)) + tu * 4;
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * wts[t];
      }
      const std::uint8_t px_rgba[4] = {static_cast<std::uint8_t>((acc[0] + 32768) >> 16),
                                       static_cast<std::uint8_t>((acc[1] + 32768) >> 16),
                                       static_cast<std::uint8_t>((acc[2] + 32768) >> 16),
                                       static_cast<std::uint8_t>((acc[3] + 32768) >> 16)};
      put(dst, px_rgba, mask, x, y);
    }
  }
}

}  // namespace render
