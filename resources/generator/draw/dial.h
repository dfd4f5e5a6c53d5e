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

}  // namespace art
