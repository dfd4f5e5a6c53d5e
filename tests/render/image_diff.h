// The difference of two images: differing pixels in red on black, over the
// larger of the two sizes (pixels that only one image has differ).
#pragma once

#include <algorithm>

#include "render/canvas.h"

namespace render_test {

// Returns how many pixels differ; `diff` gets the difference image.
inline int difference_image(const render::Image& a, const render::Image& b, render::Image& diff) {
  diff = render::Image(std::max(a.width(), b.width()), std::max(a.height(), b.height()),
                       render::Rgba{0, 0, 0, 255});
  int differing = 0;
  for (int y = 0; y < diff.height(); ++y)
    for (int x = 0; x < diff.width(); ++x) {
      const bool inside = x < a.width() && x < b.width() && y < a.height() && y < b.height();
      if (!inside || a.at(x, y) != b.at(x, y)) {
        diff.set(x, y, render::Rgba{255, 0, 0, 255});
        ++differing;
      }
    }
  return differing;
}

}  // namespace render_test
