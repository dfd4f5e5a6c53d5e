// Units and ranges of the simulator's variables that the gauges and the host
// both read, in one place so that a gauge and the host cannot disagree.
#pragma once

#include <cstdint>

namespace gauge::units {

// Vertical speed times this is feet a minute.
inline constexpr double kVerticalSpeedFpmPerUnit = 0.769;
// Oil pressure is pounds per square foot.
inline constexpr double kSquareInchesPerSquareFoot = 144;
// Fuel pressure over this is what the dial reads, pounds per square inch.
inline constexpr double kFuelPressurePerPsi = 1440;
// The outside air temperature times this is degrees Celsius.
inline constexpr double kCelsiusPerAirTemperatureUnit = 256;
// The turn rate of a standard-rate (two-minute) turn.
inline constexpr double kStandardRateTurn = 546;

// Oil temperature is degrees Rankine: Fahrenheit plus this.
inline constexpr double kRankineOffsetDegF = 459.67;

// The clock's hands: hours 0 to 11, minutes and seconds 0 to 59.
inline constexpr int kClockHours = 12;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;

// The fuel selector's positions (an integer variable). The panel's own
// events set off, left and right; both tanks at once come only from outside.
inline constexpr std::uint32_t kFuelSelectorOff = 0;
inline constexpr std::uint32_t kFuelSelectorLeftTank = 1;
inline constexpr std::uint32_t kFuelSelectorBothTanks = 2;
inline constexpr std::uint32_t kFuelSelectorRightTank = 3;

// The ADF frequency in two packed codes (digit 1 the leftmost): the low code
// holds hundreds, tens and units in digits 2 to 4, the high code thousands
// in digit 2 and tenths in digit 4.
inline constexpr int kAdfHundredsDigit = 2;
inline constexpr int kAdfTensDigit = 3;
inline constexpr int kAdfUnitsDigit = 4;
inline constexpr int kAdfThousandsDigit = 2;
inline constexpr int kAdfTenthsDigit = 4;

}  // namespace gauge::units
