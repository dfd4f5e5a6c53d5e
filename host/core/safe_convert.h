// Float-to-integer conversions that are defined for every input.
#pragma once

#include <cmath>
#include <cstdint>

namespace host {

// Truncates toward zero and keeps the low 32 bits, as a 32-bit register
// would; NaN and infinities give 0.
inline std::int32_t to_int32_wrapping(double v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(v);
  const double m = std::fmod(t, 4294967296.0);  // exact, sign of t
  const double u = m < 0 ? m + 4294967296.0 : m;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
}

// Truncates toward zero and clamps to the int range; NaN gives 0.
inline int to_int_clamped(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

// Floors to a whole number held within `lowest` to `highest` (NaN gives
// `lowest`), so that every conversion after it stays defined.
inline long long whole_within(double v, double lowest, double highest) {
  if (!(v >= lowest)) v = lowest;
  if (v > highest) v = highest;
  return static_cast<long long>(std::floor(v));
}

}  // namespace host
