/*
 * Holds the live panel's pilot controls in one fixed table and turns a pilot's value into the
 * store's coding. flight_controls and flight_control read the table, flight_control_ranges copies
 * each entry's bounds for checking set messages, and apply_control checks a value against its
 * entry, encodes it by kind and writes it through the simulator.
 */
#include "host/flight/flight_controls.h"

#include <cmath>

#include "frame/sim_vars.h"
#include "host/core/sim_units.h"

namespace live {
namespace {

namespace var = gauge::var;
using enum ControlKind;
using namespace sim_units;

// The pilot gives the outside air in degrees Fahrenheit.
constexpr double kAirTemperatureScale = 1 / (1.8 * kCelsiusPerAirTemperatureUnit);

// Fields run token, group, label, unit, kind, min, max, step, scale, offset. Outside air is held
// as (F - 32) * kAirTemperatureScale: 50 F gives 10 C, then divided by
// kCelsiusPerAirTemperatureUnit. Oil temperature is held as the pilot's Fahrenheit plus
// kRankineOffset.
const FlightControl kControls[] = {
    {var::kAltimeterFeet, "Flight", "Altitude", "ft", kNumber, -1000, 20000, 1},
    {var::kBaroSetting, "Flight", "Barometer", "inHg", kNumber, 28.1, 31.5, 0.01},
    {var::kIndicatedAirspeed, "Flight", "Airspeed", "kt", kNumber, 0, 200, 1},
    {var::kVerticalSpeed, "Flight", "Vertical speed", "ft/min", kNumber, -2000, 2000, 10,
     1 / kVerticalSpeedFpmPerUnit},
    {var::kGyroHeading, "Flight", "Heading", "deg", kNumber, 0, 360, 1},
    {var::kCompassHeading, "Flight", "Compass", "deg", kNumber, 0, 360, 1},
    {var::kTurnRate, "Flight", "Rate of turn", "std rate", kNumber, -2, 2, 0.05, kStandardRateTurn},
    {var::kTurnBall, "Flight", "Ball", "", kNumber, -127, 127, 1},
    {var::kEngineRpm, "Engine", "Engine speed", "rpm", kNumber, 0, 2800, 10},
    {var::kOilTemperature, "Engine", "Oil temperature", "F", kNumber, 0, 300, 1, 1, kRankineOffset},
    {var::kOilPressure, "Engine", "Oil pressure", "psi", kNumber, 0, 120, 1,
     kSquareInchesPerSquareFoot},
    {var::kFuelLeftMain, "Engine", "Fuel left", "gal", kNumber, 0, 26, 0.5},
    {var::kFuelRightMain, "Engine", "Fuel right", "gal", kNumber, 0, 26, 0.5},
    {var::kFuelPressure, "Engine", "Fuel pressure", "", kNumber, 0, 10, 0.1, kFuelPressurePerPsi},
    {var::kSuction, "Engine", "Suction", "inHg", kNumber, 0, 10, 0.1},
    {var::kAmmeter, "Engine", "Ammeter", "A", kNumber, -60, 60, 1},
    {var::kOutsideAirTemp, "Engine", "Outside air", "F", kNumber, -40, 120, 1, kAirTemperatureScale,
     -32 * kAirTemperatureScale},
    {var::kThrottleLever, "Engine", "Throttle", "", kNumber, 0, 16383, 1},
    {var::kMixtureLever, "Engine", "Mixture", "", kNumber, 0, 16383, 1},
    {var::kAdfBearing, "Navigation", "ADF bearing", "deg", kNumber, 0, 360, 1},
    {var::kVorCourse, "Navigation", "VOR course", "deg", kNumber, 0, 360, 1},
    {var::kVorDeviation, "Navigation", "VOR deviation", "", kNumber, -1, 1, 0.01},
    {var::kVorToFrom, "Navigation", "VOR to/from", "0 off 1 to 2 from", kNumber, 0, 2, 1},
    {var::kCom1Active, "Radios", "COM 1", "MHz", kComFrequency, 118, 136.97, 0.025},
    {var::kNav1Active, "Radios", "NAV 1", "MHz", kNavFrequency, 108, 117.95, 0.05},
    {var::kCom2Active, "Radios", "COM 2", "MHz", kComFrequency, 118, 136.97, 0.025},
    {var::kCom2Standby, "Radios", "COM 2 standby", "MHz", kComFrequency, 118, 136.97, 0.025},
    {var::kTransponderCode, "Radios", "Transponder", "", kSquawk, 0, 7777, 1},
    {var::kAdfFrequencyLow, "Radios", "ADF", "kHz", kAdfFrequency, 100, 1799.9, 0.1},
    {var::kClockHour, "Clock and lights", "Hour", "", kNumber, 0, 11, 1},
    {var::kClockMinute, "Clock and lights", "Minute", "", kNumber, 0, 59, 1},
    {var::kClockSecond, "Clock and lights", "Second", "", kNumber, 0, 59, 1},
    {var::kPanelLights, "Clock and lights", "Panel lights", "0 off 1 on", kNumber, 0, 1, 1},
};

}  // namespace

std::span<const FlightControl> flight_controls() { return kControls; }

const FlightControl* flight_control(std::uint32_t token) {
  // Scans in table order, and the first entry with the token wins; null means the token has no
  // pilot control.
  for (const FlightControl& c : kControls)
    if (c.token == token) return &c;
  return nullptr;
}

std::vector<VariableRange> flight_control_ranges() {
  std::vector<VariableRange> ranges;
  // Bounds are copied as listed, in pilot units and table order, with no scale or offset applied.
  for (const FlightControl& c : kControls) ranges.push_back({c.token, c.min, c.max});
  return ranges;
}

std::optional<std::string> apply_control(host::Simulator& sim, const FlightControl& c, double v) {
  // Bounds are inclusive and in pilot units, and they are checked before any write, so a rejected
  // value leaves the store untouched; NaN and infinities fail isfinite. Step is not enforced here.
  if (!std::isfinite(v) || v < c.min || v > c.max) return "value out of range";
  switch (c.kind) {
    case kNumber:
      sim.set(c.token, v * c.scale + c.offset);
      return std::nullopt;
    case kComFrequency:
    case kNavFrequency:
      // The leading 1 of the megahertz is implied: 122.50 keeps 2250.
      sim.set_code(c.token, packed_decimal(std::llround(v * 100) - 10000, 4));
      return std::nullopt;
    case kSquawk: {
      const long long n = std::llround(v);
      // Digits are tested lowest first: 7700 passes, and 7800 stops at the 8 before anything is
      // written; 0 skips the loop. The range keeps the number within four digits.
      for (long long d = n; d > 0; d /= 10)
        if (d % 10 > 7) return "a transponder digit runs 0 to 7";
      sim.set_code(c.token, packed_decimal(n, 4));
      return std::nullopt;
    }
    case kAdfFrequency: {
      // 1350.5 kHz becomes 13505 tenths. The low code goes to the control's token and the high
      // code always to kAdfFrequencyHigh, in that order.
      const AdfCodes codes = adf_codes(std::llround(v * 10));
      sim.set_code(c.token, codes.low);
      sim.set_code(var::kAdfFrequencyHigh, codes.high);
      return std::nullopt;
    }
  }
  // Reached only for a kind outside the enumerators.
  return "unknown control";
}

}  // namespace live
