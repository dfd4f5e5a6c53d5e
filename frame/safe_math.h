// Float-to-integer conversions for module code that are defined for every
// value the host can deliver, NaN, infinities and values beyond 32 bits included.
#pragma once

#include <cmath>
#include <cstdint>

namespace gauge {

// Truncates toward zero; beyond the 32-bit range it stops at the limit, and NaN gives 0.
inline std::int32_t trunc_saturate_i32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

// Truncates toward zero and keeps the low 32 bits, as a 32-bit register would;
// NaN and infinities give 0.
inline std::int32_t trunc_wrap_i32(double v) {
  if (!std::isfinite(v)) return 0;
  const double m = std::fmod(std::trunc(v), 4294967296.0);  // exact, with the sign of v
  const double u = m < 0 ? m + 4294967296.0 : m;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
}

// The low eight bits of a truncated value, read as a signed 8-bit number.
inline std::int8_t trunc_wrap_i8(double v) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(trunc_wrap_i32(v) & 0xFF));
}

}  // namespace gauge
