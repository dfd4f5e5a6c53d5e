// Scaling a whole image once, for a gauge drawn at other than its own size:
// an area average when it shrinks (each new pixel is the mean of the source
// area it covers) and bilinear interpolation when it grows.
#pragma once

#include "host/render/canvas.h"

namespace render {

// The image at sx, sy times its size; the new size is the scaled size rounded
// up, whose last row and column are partly covered (partly transparent) when
// shrinking. A factor of exactly 1 copies that axis.
Image resample(const Image& src, double sx, double sy);

// Size of an axis of `length` pixels scaled by `factor`.
int scaled_length(int length, double factor);

}  // namespace render
