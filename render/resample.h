// Scaling a whole image once, for a gauge drawn at other than its own size:
// an area average when it shrinks (each new pixel is the mean of the source
// area it covers) and bilinear interpolation when it grows.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "render/canvas.h"

namespace render {

// The most pixels a scaled image may have (64 MiB of colour): a panel scales
// every bitmap of a zoomed gauge, and a live panel keeps them all. A zoom that
// needs more is refused with a ScaleError.
inline constexpr std::int64_t kMaxScaledPixels = std::int64_t{4096} * 4096;

// A factor below this shrinks even the largest bitmap a module may hold to less
// than a pixel; such factors draw nothing.
inline constexpr double kMinScaleFactor = 1.0 / 8192;

struct ScaleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The image at sx, sy times its size; the new size is the scaled size rounded
// up, whose last row and column are partly covered (partly transparent) when
// shrinking. A factor of exactly 1 copies that axis. An empty image for an
// empty one or a factor that is not a number at least kMinScaleFactor; throws
// ScaleError for a result above kMaxScaledPixels.
Image resample(const Image& src, double sx, double sy);

// Size of an axis of `length` pixels scaled by a factor of at least
// kMinScaleFactor, at least 1.
std::int64_t scaled_length(int length, double factor);

}  // namespace render
