// A needle's scale as one description: the dial point it turns about and the
// dial points of its values. A gauge copies the points into its nonlinearity
// table; the dial artwork places its marks and numbers from the same points,
// so that a needle at a value points at that value's mark.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/gauge_records.h"
#include "frame/record_array.h"

namespace gauge {

template <std::size_t N>
struct DialScale {
  std::int32_t pivot_x = 0, pivot_y = 0;  // on the face
  RecordArray<NonlinearityEntry, N> points{};
};

// Where a needle points for a value, in screen degrees (0 to the right,
// growing clockwise): the direction of each table point from the pivot,
// unwrapped clockwise from the first, and linear in value in between. Below
// the first value, for NaN and for a one-point table it points at the first
// point; beyond the last value at the last. `direction_deg(dy, dx)` gives the
// angle of a point seen from the pivot, so that each caller chooses its
// trigonometry.
template <class Direction>
double table_angle(std::span<const NonlinearityEntry> table, double pivot_x, double pivot_y,
                   double value, Direction direction_deg) {
  auto direction = [&](std::size_t k) {
    return direction_deg(table[k].y - pivot_y, table[k].x - pivot_x);
  };
  auto clockwise_step = [](double from_deg, double to_deg) {
    double d = std::fmod(to_deg - from_deg, 360.0);
    if (d < 0) d += 360.0;
    return d;
  };
  const std::size_t count = table.size();
  double angle = direction(0);  // angle of entry k, unwrapped clockwise
  if (count == 1 || std::isnan(value)) return angle;
  const bool rising = table[count - 1].value >= table[0].value;
  auto before = [&](double a, double b) { return rising ? a < b : a > b; };
  if (!before(table[0].value, value)) return angle;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    const double next = angle + clockwise_step(direction(k), direction(k + 1));
    const double v0 = table[k].value, v1 = table[k + 1].value;
    if (!before(v1, value)) {
      const double t = v1 != v0 ? (value - v0) / (v1 - v0) : 1.0;
      return angle + std::clamp(std::isfinite(t) ? t : 1.0, 0.0, 1.0) * (next - angle);
    }
    angle = next;
  }
  return angle;
}

}  // namespace gauge
