// The shape of every limiting element callback: read the element's variable,
// convert it, then hold the result inside a range. Each callback is this
// shape instantiated with its conversion and its limits.
#pragma once

#include <cmath>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace gauge {

// A reading that is not a number taken as 0, so that no needle, card or frame
// is handed NaN; infinities pass on like any large value.
inline double reading(const ModuleVar& var) {
  const double value = var_f64(var);
  return std::isnan(value) ? 0.0 : value;
}

// What a reading that is not a number gives.
enum class Unordered {
  kReadsZero,    // taken as 0 before conversion and limits
  kCountsBelow,  // after conversion it compares as below the lower limit
};

// What a converted reading outside [lower, upper] becomes. The upper limit is
// tested first; a limit itself passes unchanged.
struct Limits {
  double lower;
  double upper;
  double below;  // result for a reading under `lower`
  double above;  // result for a reading over `upper`
  Unordered unordered = Unordered::kCountsBelow;
};

// A reading that stops at the ends of its range.
constexpr Limits clamp_to(double lower, double upper,
                          Unordered unordered = Unordered::kCountsBelow) {
  return Limits{
      .lower = lower, .upper = upper, .below = lower, .above = upper, .unordered = unordered};
}

// A reading that falls back to one value whenever it leaves the range.
constexpr Limits fall_back_outside(double lower, double upper, double outside) {
  return Limits{.lower = lower, .upper = upper, .below = outside, .above = outside};
}

constexpr double limit(double x, const Limits& l) {
  if (x > l.upper) return l.above;
  if (!(x >= l.lower)) return l.below;
  return x;
}

using Conversion = double (*)(double);

constexpr double unconverted(double v) { return v; }

template <double Factor>
constexpr double times(double v) {
  return v * Factor;
}

template <Conversion Convert, Limits L>
double limited_reading(const ModuleVar& var) {
  const double raw = L.unordered == Unordered::kReadsZero ? reading(var) : var_f64(var);
  return limit(Convert(raw), L);
}

template <Conversion Convert, Limits L>
double GAUGE_CALL limited_needle(NeedleElement* e) {
  return limited_reading<Convert, L>(e->source);
}

template <Conversion Convert, Limits L>
double GAUGE_CALL limited_moving_x(MovingImageElement* e) {
  return limited_reading<Convert, L>(e->x_source);
}

// An icon whose frame is its reading itself.
inline double GAUGE_CALL frame_of_reading(IconElement* icon) { return reading(icon->source); }

}  // namespace gauge
