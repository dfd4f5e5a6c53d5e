// Where a needle points for a value, from the dial's scale: the host's rule
// (the direction of each scale point from the pivot, unwrapped clockwise,
// linear in between), so that marks drawn here meet the needle.
#pragma once

#include <cmath>
#include <cstddef>

#include "draw/geometry.h"
#include "frame/dial_scale.h"

namespace art {

template <std::size_t N>
Pt dial_centre(const gauge::DialScale<N>& s) {
  return pixel_centre(s.pivot_x, s.pivot_y);
}

// The screen angle of scale point k as seen from the pivot.
template <std::size_t N>
double point_angle(const gauge::DialScale<N>& s, std::size_t k) {
  return std::atan2(s.points[k].y - s.pivot_y, s.points[k].x - s.pivot_x) * 180.0 /
         std::numbers::pi;
}

// The needle's angle for a value within the scale's range.
template <std::size_t N>
double dial_angle(const gauge::DialScale<N>& s, double value) {
  auto cw = [](double from, double to) {
    double d = std::fmod(to - from, 360.0);
    return d < 0 ? d + 360.0 : d;
  };
  const bool rising = s.points[N - 1].value >= s.points[0].value;
  auto before = [&](double a, double b) { return rising ? a < b : a > b; };
  double angle = point_angle(s, 0);
  if (!before(s.points[0].value, value)) return angle;
  for (std::size_t k = 0; k + 1 < N; ++k) {
    const double next = angle + cw(point_angle(s, k), point_angle(s, k + 1));
    const double v0 = s.points[k].value, v1 = s.points[k + 1].value;
    if (!before(v1, value)) return angle + (value - v0) / (v1 - v0) * (next - angle);
    angle = next;
  }
  return angle;
}

}  // namespace art
