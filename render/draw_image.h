// The one routine that puts an image on a canvas: any affine placement
// (translation, rotation, scale), bilinear sampling, an optional mask, "over"
// blending.
//
// Pixel-centre rule: canvas pixel (x, y) takes the image's colour at the point
// that maps to its centre (x + 0.5, y + 0.5); image pixel (u, v) holds the
// colour of its centre (u + 0.5, v + 0.5), with bilinear interpolation between
// centres and transparency beyond the image's edge. A placement that is a
// whole-pixel shift therefore copies pixels unchanged.
#pragma once

#include "render/canvas.h"

namespace render {

// Maps image coordinates (u, v) to canvas coordinates:
//   x = a u + b v + tx,  y = c u + d v + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(double x, double y) { return Affine{1, 0, 0, 1, x, y}; }
};

// Where the image may show: canvas pixels whose mask pixel (shifted by
// offset) has alpha, weighted by that alpha. Null image: no mask.
struct Mask {
  const Image* image = nullptr;
  int offset_x = 0, offset_y = 0;
};

void draw_image(Canvas& canvas, const PixelRect& clip, const Image& image, const Affine& placement,
                const Mask& mask = {});

// Whether draw_image, given a clip that holds `area`, sets every pixel of
// the area to an opaque pixel of the image whatever was there before: an
// unmasked whole-pixel shift of an image without transparency that covers
// it. What is drawn there just before cannot show.
bool covers_opaque(const Image& image, const Affine& placement, const Mask& mask,
                   const PixelRect& area);

}  // namespace render
