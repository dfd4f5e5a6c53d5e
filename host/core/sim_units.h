// The units the simulator's variables are held in (frame/sim_vars.h), for the
// live panel's two ways of setting them: the pilot's controls and FlightGear's
// values.
#pragma once

#include <algorithm>
#include <cstdint>

namespace live::sim_units {

// Vertical speed times this is feet a minute.
inline constexpr double kVerticalSpeedFpmPerUnit = 0.769;
// Oil temperature is degrees Rankine: Fahrenheit plus this.
inline constexpr double kRankineOffset = 459.67;
// Oil pressure is pounds per square foot.
inline constexpr double kSquareInchesPerSquareFoot = 144;
// Fuel pressure over this is what the dial reads, pounds per square inch.
inline constexpr double kFuelPressurePerPsi = 1440;
// The outside air temperature times this is degrees Celsius.
inline constexpr double kCelsiusPerAirTemperatureUnit = 256;
// The turn rate of a standard-rate (two-minute) turn.
inline constexpr double kStandardRateTurn = 546;

// Radio codes hold decimal digits four bits each, the lowest digit lowest.
inline std::uint32_t packed_decimal(long long n, int digits) {
  std::uint32_t code = 0;
  for (int i = 0; i < digits; ++i, n /= 10)
    code |= static_cast<std::uint32_t>(((n % 10) + 10) % 10) << (4 * i);
  return code;
}
// A digit above 9 reads as 9.
inline long long unpacked_decimal(std::uint32_t code, int digits) {
  long long n = 0;
  for (int i = digits - 1; i >= 0; --i)
    n = n * 10 + std::min<long long>((code >> (4 * i)) & 0xF, 9);
  return n;
}

// An ADF frequency in tenths of a kilohertz (0 to 99999) as its two
// variables: hundreds, tens and units in the low code; thousands (from bit 8)
// and tenths in the high one.
struct AdfCodes {
  std::uint32_t low = 0, high = 0;
};
inline AdfCodes adf_codes(long long tenths_khz) {
  return {packed_decimal((tenths_khz / 10) % 1000, 3),
          static_cast<std::uint32_t>(((tenths_khz / 10000) << 8) | (tenths_khz % 10))};
}

}  // namespace live::sim_units
