// A needle's scale as one description: the dial point it turns about and the
// dial points of its values. A gauge copies the points into its nonlinearity
// table; the dial artwork places its marks and numbers from the same points,
// so that a needle at a value points at that value's mark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/gauge_records.h"

namespace gauge {

template <std::size_t N>
struct DialScale {
  std::int32_t pivot_x = 0, pivot_y = 0;  // on the face
  std::array<NonlinearityEntry, N> points{};
};

}  // namespace gauge
