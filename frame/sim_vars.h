// Simulator variable tokens, named by the role the gauges give them.
#pragma once

#include <cstdint>

namespace gauge::var {

inline constexpr std::uint32_t kTickCount = 1;
// The hour, minute and second come as 64-bit floats because they are not in kIntegerVariables.
// sim_units gives their ranges as 0 to 11, 0 to 59 and 0 to 59.
inline constexpr std::uint32_t kClockHour = 3;
inline constexpr std::uint32_t kClockMinute = 4;
inline constexpr std::uint32_t kClockSecond = 5;
inline constexpr std::uint32_t kPanelLights = 10;
inline constexpr std::uint32_t kLandingLightSwitch = 14;
inline constexpr std::uint32_t kAdfFrequencyLow = 16;   // hundreds, tens, units digits
inline constexpr std::uint32_t kAdfThird = 17;          // bound to the ADF display, not shown
inline constexpr std::uint32_t kAdfFrequencyHigh = 18;  // thousands and tenths digits
inline constexpr std::uint32_t kAdfCard = 22;
inline constexpr std::uint32_t kCom1Active = 23;
inline constexpr std::uint32_t kNav1Active = 24;
inline constexpr std::uint32_t kTransponderCode = 38;
inline constexpr std::uint32_t kAdfBearing = 39;
inline constexpr std::uint32_t kVorToFrom = 43;
inline constexpr std::uint32_t kIndicatedAirspeed = 61;
// Multiply by units::kVerticalSpeedFpmPerUnit to get feet a minute; for example, 1000 units is 769
// feet a minute.
inline constexpr std::uint32_t kVerticalSpeed = 65;
inline constexpr std::uint32_t kStallWarning = 67;
inline constexpr std::uint32_t kTurnBall = 69;
// A value of units::kStandardRateTurn is a standard-rate turn, so 273 is half that rate.
inline constexpr std::uint32_t kTurnRate = 70;
inline constexpr std::uint32_t kAltimeterFeet = 74;
inline constexpr std::uint32_t kBaroSetting = 76;
inline constexpr std::uint32_t kCompassHeading = 83;
inline constexpr std::uint32_t kGyroHeading = 84;
inline constexpr std::uint32_t kThrottleLever = 128;
inline constexpr std::uint32_t kMixtureLever = 130;
inline constexpr std::uint32_t kMagnetoKey = 132;
inline constexpr std::uint32_t kTurnFlag = 279;
inline constexpr std::uint32_t kFuelRightMain = 303;
inline constexpr std::uint32_t kFuelLeftMain = 304;
// Its values are the units::kFuelSelector* positions 0 to 3. It is listed as an integer variable,
// so it arrives in the low four bytes.
inline constexpr std::uint32_t kFuelSelector = 307;
inline constexpr std::uint32_t kFlapLever = 329;
// Scale by units::kCelsiusPerAirTemperatureUnit to read degrees Celsius.
inline constexpr std::uint32_t kOutsideAirTemp = 350;
inline constexpr std::uint32_t kSuction = 353;
inline constexpr std::uint32_t kMarkerBeacon = 354;
inline constexpr std::uint32_t kAutoCloseWatch = 356;
inline constexpr std::uint32_t kEngineStatePrimer = 361;
inline constexpr std::uint32_t kMasterAlternator = 363;
inline constexpr std::uint32_t kMasterBattery = 364;
inline constexpr std::uint32_t kCarbHeat = 365;
inline constexpr std::uint32_t kFuelPumpSwitch = 367;
inline constexpr std::uint32_t kBeaconLightSwitch = 368;
inline constexpr std::uint32_t kEngineRpm = 390;
// The value is degrees Rankine, so subtract units::kRankineOffsetDegF for Fahrenheit; for example,
// 659.67 is 200 °F.
inline constexpr std::uint32_t kOilTemperature = 416;
// The value is pounds per square foot, so dividing by 144 gives psi; for example, 8640 is 60 psi.
inline constexpr std::uint32_t kOilPressure = 418;
// Dividing by units::kFuelPressurePerPsi gives the psi the dial reads; for example, 7200 is 5 psi.
inline constexpr std::uint32_t kFuelPressure = 425;
inline constexpr std::uint32_t kEngineHours = 607;
inline constexpr std::uint32_t kLightThumbwheel = 619;
inline constexpr std::uint32_t kAvionicsMaster = 740;
inline constexpr std::uint32_t kAmmeter = 750;
inline constexpr std::uint32_t kPitchTrim = 783;
inline constexpr std::uint32_t kGpsNavSource = 848;
inline constexpr std::uint32_t kVorDeviation = 849;
inline constexpr std::uint32_t kVorCourse = 854;
inline constexpr std::uint32_t kCom2Active = 870;
inline constexpr std::uint32_t kCom2Standby = 871;
inline constexpr std::uint32_t kAudioCom1 = 874;
inline constexpr std::uint32_t kAudioCom2 = 875;
inline constexpr std::uint32_t kAudioNav1 = 877;
inline constexpr std::uint32_t kAudioNav2 = 878;
inline constexpr std::uint32_t kAudioDme = 879;
inline constexpr std::uint32_t kAudioAdf = 880;
inline constexpr std::uint32_t kAudioMarker = 881;

// Variables whose value the host hands over as a 32-bit integer in the low
// four bytes of the value field; all others are 64-bit floats.
inline constexpr std::uint32_t kIntegerVariables[] = {
    kAdfFrequencyLow, kAdfThird,   kAdfFrequencyHigh, kCom1Active, kNav1Active,  kTransponderCode,
    kVorToFrom,       kMagnetoKey, kFuelSelector,     kCom2Active, kCom2Standby,
};

// The search is linear over the eleven listed tokens and is constexpr, so it also works in
// constant expressions. For example, 38 (kTransponderCode) matches the sixth entry, while 61
// (kIndicatedAirspeed) checks all eleven and is read as a double.
constexpr bool is_integer_variable(std::uint32_t token) {
  for (std::uint32_t t : kIntegerVariables)
    if (t == token) return true;
  // Any token not listed, including unknown ones, is treated as a 64-bit float.
  return false;
}

}  // namespace gauge::var
