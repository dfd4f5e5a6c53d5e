// The built modules' bitmaps as the host bench reads them (pure black
// transparent), for checks of the artwork itself.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "host/core/host.h"
#include "host/core/bitmaps.h"

namespace art_test {

// How bright a pixel is: its strongest channel, 0 where it is transparent.
inline int brightness(const render::Image& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  const render::Rgba p = img.at(x, y);
  if (p.a == 0) return 0;
  return std::max({p.r, p.g, p.b});
}

inline double degrees(double rad) { return rad * 180.0 / std::numbers::pi; }

}  // namespace art_test
