// Service codes with which the host calls a gauge's callback around each step
// of the gauge's life. Gauges act on 6 (AutoClose) and 10 (Switch).
#pragma once

#include <cstdint>

namespace gauge::service_code {

inline constexpr std::int32_t kPreInstall = 2;
inline constexpr std::int32_t kPostInstall = 3;
inline constexpr std::int32_t kPreInitialize = 4;
inline constexpr std::int32_t kPostInitialize = 5;
inline constexpr std::int32_t kPreUpdate = 6;
inline constexpr std::int32_t kPostUpdate = 7;
inline constexpr std::int32_t kPreDraw = 10;
inline constexpr std::int32_t kPostDraw = 11;
inline constexpr std::int32_t kPreKill = 12;
inline constexpr std::int32_t kPostKill = 13;

}  // namespace gauge::service_code
