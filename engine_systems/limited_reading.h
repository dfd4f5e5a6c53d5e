// The shape of every limiting element callback: convert the element's
// variable, then hold the result inside a range. Each callback is this shape
// instantiated with its conversion and its range.
#pragma once

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace engine_systems {

// What a reading outside [lower, upper] becomes. A limit itself passes
// unchanged; a reading that compares as unordered (NaN) counts as below.
struct Range {
  double lower;
  double upper;
  double below;  // result for a reading under `lower`, or unordered
  double above;  // result for a reading over `upper`
};

// A needle that stops at the ends of its scale.
constexpr Range clamp_to(double lower, double upper) {
  return Range{.lower = lower, .upper = upper, .below = lower, .above = upper};
}

// A reading that falls back to one value whenever it leaves the range.
constexpr Range fall_back_outside(double lower, double upper, double outside) {
  return Range{.lower = lower, .upper = upper, .below = outside, .above = outside};
}

// The upper limit is tested first.
constexpr double limit(double x, Range r) {
  if (x > r.upper) return r.above;
  if (!(x >= r.lower)) return r.below;
  return x;
}

using Conversion = double (*)(double);

constexpr double unconverted(double v) { return v; }

template <Conversion Convert, Range R>
double GAUGE_CALL limited_needle(gauge::NeedleElement* e) {
  return limit(Convert(gauge::var_f64(e->source)), R);
}

template <Conversion Convert, Range R>
double GAUGE_CALL limited_strip_x(gauge::MovingImageElement* e) {
  return limit(Convert(gauge::var_f64(e->x_source)), R);
}

}  // namespace engine_systems
