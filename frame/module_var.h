// Reading and writing the value field of a module variable. Integer variables
// (packed codes, selector positions) live in the low four bytes of the field.
#pragma once

#include <cstdint>
#include <cstring>

#include "frame/gauge_records.h"

namespace gauge {

inline double var_f64(const ModuleVar& var) { return var.value; }

inline std::int32_t var_int(const ModuleVar& var) {
  std::int32_t low;
  std::memcpy(&low, &var.value, sizeof low);  // little-endian: the low four bytes come first
  return low;
}

inline std::uint32_t var_code(const ModuleVar& var) {
  return static_cast<std::uint32_t>(var_int(var));
}

inline void set_var_f64(ModuleVar& var, double value) { var.value = value; }

inline void set_var_int(ModuleVar& var, std::int32_t value) {
  unsigned char bytes[sizeof(double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  std::memcpy(&var.value, bytes, sizeof bytes);
}

constexpr ModuleVar bind_var(std::uint32_t token) { return ModuleVar{.token = token}; }

}  // namespace gauge
