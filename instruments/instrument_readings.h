// How the instruments read the simulator, and the callback shapes they share.
//
// A reading that is not a number is taken as 0, so that no needle, card or
// frame is ever handed NaN; infinities pass into the clamps like any large value.
#pragma once

#include <cmath>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace instruments {

inline double reading(const gauge::ModuleVar& var) {
  const double value = gauge::var_f64(var);
  return std::isnan(value) ? 0.0 : value;
}

// The upper limit is tested first; a value equal to a limit passes unchanged.
constexpr double clamp_upper_first(double value, double low, double high) {
  if (value > high) return high;
  if (value < low) return low;
  return value;
}

// A needle that shows its reading times Factor, held within Low and High.
template <double Low, double High, double Factor = 1.0>
double GAUGE_CALL clamped_needle(gauge::NeedleElement* needle) {
  return clamp_upper_first(reading(needle->source) * Factor, Low, High);
}

// An icon whose frame is its reading itself.
inline double GAUGE_CALL frame_of_reading(gauge::IconElement* icon) {
  return reading(icon->source);
}

// Element records that the instruments build again and again.
constexpr gauge::FailureRecord failure(std::uint32_t key, std::uint32_t action) {
  return gauge::FailureRecord{.key = key, .action = action};
}

}  // namespace instruments
