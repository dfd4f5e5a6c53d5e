/*
 * Scales an RGBA image in two separable passes with fixed-point weights. make_filter works out,
 * for each output pixel along one axis, a run of taps (a source index and a weight over 16384).
 * The taps are stored flat in Filter::taps and located by first and count. resample builds one
 * filter per axis and runs the horizontal filter over every source row into a 16-bit intermediate.
 * It then runs the vertical filter down that intermediate into the result. Shrinking uses
 * area-average taps, growing uses up to two bilinear taps, and a factor of 1 uses one tap of full
 * weight.
 */
#include "render/resample.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace render {
namespace {

// Weights carry 14 fractional bits, so a weight of 1.0 is 16384.
constexpr int kWeightBits = 14;
constexpr std::int32_t kWeightOne = 1 << kWeightBits;

struct Tap {
  int index;
  std::int32_t weight;
};

// Output pixel j reads taps[first[j]] through taps[first[j] + count[j] - 1].
struct Filter {
  std::vector<int> first;  // per output pixel, index into taps
  std::vector<int> count;
  std::vector<Tap> taps;
};

// The taps of each output pixel along one axis.
Filter make_filter(int length, double factor, int out_length) {
  Filter f;
  for (int j = 0; j < out_length; ++j) {
    f.first.push_back(static_cast<int>(f.taps.size()));
    const std::size_t start = f.taps.size();
    if (factor == 1.0) {
      f.taps.push_back({j, kWeightOne});
    } else if (factor < 1.0) {
      // Source interval [j / factor, (j + 1) / factor), weighted by overlap.
      const double lo = j / factor, hi = (j + 1) / factor;
      // Held to the image before conversion: the span may be far wider.
      const int i0 = static_cast<int>(std::clamp(std::floor(lo), 0.0, double(length)));
      const int i1 = static_cast<int>(std::clamp(std::ceil(hi), 0.0, double(length)));
      for (int i = i0; i < i1; ++i) {
        const double overlap = std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i));
        const auto w = static_cast<std::int32_t>(std::floor(overlap * factor * kWeightOne + 0.5));
        if (w > 0) f.taps.push_back({i, w});
      }
      // A source area wholly inside the image keeps full weight exactly.
      if (hi <= length && f.taps.size() > start) {
        std::int32_t sum = 0;
        std::size_t biggest = start;
        for (std::size_t t = start; t < f.taps.size(); ++t) {
          sum += f.taps[t].weight;
          if (f.taps[t].weight > f.taps[biggest].weight) biggest = t;
        }
        f.taps[biggest].weight += kWeightOne - sum;
      }
    } else {
      // Bilinear between source pixel centres, edges held.
      double x = (j + 0.5) / factor - 0.5;
      x = std::clamp(x, 0.0, static_cast<double>(length - 1));
      const int i = static_cast<int>(std::floor(x));
      const auto w1 = static_cast<std::int32_t>(std::floor((x - i) * kWeightOne + 0.5));
      f.taps.push_back({i, kWeightOne - w1});
      // A whole x, including x clamped to the last pixel, gives a single tap of full weight.
      if (w1 > 0 && i + 1 < length) f.taps.push_back({i + 1, w1});
    }
    f.count.push_back(static_cast<int>(f.taps.size() - start));
  }
  return f;
}

}  // namespace

std::int64_t scaled_length(int length, double factor) {
  if (factor == 1.0) return length;
  // Beyond the pixel limit the exact size no longer matters.
  const double v = std::ceil(length * factor - 1e-9);
  return static_cast<std::int64_t>(std::clamp(v, 1.0, double(kMaxScaledPixels) + 1));
}

Image resample(const Image& src, double sx, double sy) {
  // The negated comparisons also reject NaN, because every comparison with NaN is false; isfinite
  // rejects infinities.
  if (src.empty() || !(sx >= kMinScaleFactor) || !(sy >= kMinScaleFactor) || !std::isfinite(sx) ||
      !std::isfinite(sy))
    return {};
  if (sx == 1.0 && sy == 1.0) return src;
  const std::int64_t scaled_w = scaled_length(src.width(), sx),
                     scaled_h = scaled_length(src.height(), sy);
  // Each side is at most kMaxScaledPixels + 1, so this product stays well inside int64.
  if (scaled_w * scaled_h > kMaxScaledPixels)
    throw ScaleError("a " + std::to_string(src.width()) + " x " + std::to_string(src.height()) +
                     " bitmap scaled to " + std::to_string(scaled_w) + " x " +
                     std::to_string(scaled_h) + " is over the limit of " +
                     std::to_string(kMaxScaledPixels) + " pixels");
  const int ow = static_cast<int>(scaled_w), oh = static_cast<int>(scaled_h);
  const Filter fx = make_filter(src.width(), sx, ow);
  const Filter fy = make_filter(src.height(), sy, oh);

  // Horizontal pass into 16-bit channels (8 bits of fraction kept).
  std::vector<std::uint16_t> mid(static_cast<std::size_t>(ow) * src.height() * 4);
  for (int y = 0; y < src.height(); ++y) {
    const std::uint8_t* in = src.row(y);
    std::uint16_t* out = mid.data() + static_cast<std::size_t>(y) * ow * 4;
    for (int j = 0; j < ow; ++j) {
      std::uint32_t acc[4] = {0, 0, 0, 0};
      for (int t = 0; t < fx.count[j]; ++t) {
        const Tap& tap = fx.taps[fx.first[j] + t];
        const std::uint8_t* p = in + tap.index * 4;
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * static_cast<std::uint32_t>(tap.weight);
      }
      // A byte times weights summing to about 16384 is shifted right by 6 with rounding, keeping 8
      // fractional bits: 255 * 16384 gives 65280, which fits in 16 bits.
      for (int c = 0; c < 4; ++c) out[j * 4 + c] = static_cast<std::uint16_t>((acc[c] + 32) >> 6);
    }
  }
  // Vertical pass.
  Image dst(ow, oh);
  for (int j = 0; j < oh; ++j) {
    std::uint8_t* out = dst.row(j);
    for (int x = 0; x < ow; ++x) {
      std::uint32_t acc[4] = {0, 0, 0, 0};
      for (int t = 0; t < fy.count[j]; ++t) {
        const Tap& tap = fy.taps[fy.first[j] + t];
        const std::uint16_t* p = mid.data() + (static_cast<std::size_t>(tap.index) * ow + x) * 4;
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * static_cast<std::uint32_t>(tap.weight);
      }
      for (int c = 0; c < 4; ++c) {
        // 16-bit values times 14-bit weights are shifted by 8 + 14 = 22 bits back to a byte,
        // rounded by adding half of that step first.
        const std::uint32_t v = (acc[c] + (1u << 21)) >> 22;
        out[x * 4 + c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(v, 255));
      }
      // Premultiplied colour never exceeds its alpha.
      for (int c = 0; c < 3; ++c) out[x * 4 + c] = std::min(out[x * 4 + c], out[x * 4 + 3]);
    }
  }
  return dst;
}

}  // namespace render
