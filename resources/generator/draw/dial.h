// Where a needle points for a value, from the dial's scale: the host's rule,
// so that marks drawn here meet the needle.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

#include "draw/geometry.h"
#include "frame/dial_scale.h"

namespace art {

template <std::size_t N>
Pt dial_centre(const gauge::DialScale<N>& s) {
  return pixel_centre(s.pivot_x, s.pivot_y);
}

// The needle's angle for a value within the scale's range.
template <std::size_t N>
double dial_angle(const gauge::DialScale<N>& s, double value) {
  return gauge::table_angle(s.points, s.pivot_x, s.pivot_y, value, [](double dy, double dx) {
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  });
}

// How far from the pivot the scale puts a value: its points' distances,
// followed linearly between them; `beyond_last` past the last point.
template <std::size_t N>
double scale_radius(const gauge::DialScale<N>& s, double value, double beyond_last) {
  for (std::size_t k = 0; k + 1 < N; ++k)
    if (value <= s.points[k + 1].value) {
      const auto &a = s.points[k], &b = s.points[k + 1];
      const double t = (value - a.value) / (b.value - a.value);
      return (1 - t) * std::hypot(a.x - s.pivot_x, a.y - s.pivot_y) +
             t * std::hypot(b.x - s.pivot_x, b.y - s.pivot_y);
    }
  return beyond_last;
}

}  // namespace art
