/*
 * Holds the table of FlightGear properties and the conversions between them and the panel's
 * variables. Each row of kProperties pairs a property path with its chunk type, an optional
 * converter that writes panel variables, and whether the panel sends it back. to_panel walks the
 * rows, then fills the variables that several properties feed together. In the other direction,
 * event_to_record reads the simulator after a panel event and writes what FlightGear should now
 * hold into the record, which input_line prints as one comma-separated line. The protocol XML
 * comes from the same rows, so row order is the field order of both the packets and the input
 * lines.
 */
#include "links/flightgear_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "host/core/safe_convert.h"
#include "host/core/variables.h"

namespace links::flightgear {
namespace {

namespace var = gauge::var;
namespace ev = gauge::event;
using enum Chunk;
using namespace host::units;
using host::whole_within;

// The held ranges these properties span, from the variable registry.
const host::Variable& kBall = *host::variable(var::kTurnBall);
// Levers and trim arrive as FlightGear's normalised values and are scaled by these variables' max.
// event_to_record divides by the same max to go back, so both directions agree on the full range.
const host::Variable& kThrottle = *host::variable(var::kThrottleLever);
const host::Variable& kMixture = *host::variable(var::kMixtureLever);
const host::Variable& kFlaps = *host::variable(var::kFlapLever);
const host::Variable& kTrim = *host::variable(var::kPitchTrim);

constexpr double kSlipSkidFull = 1.62;  // FlightGear's ball at the end of its tube
// Magneto key codes: FlightGear's magnetos 0 to 3 map straight onto key positions, and a starter
// that is on forces the start position whatever the magnetos read.
constexpr double kKeyBoth = 3;
constexpr double kKeyStart = 4;
// The selector has no BOTH position: FlightGear's two tanks together read as
// its second left position, which the panel's own events never set.
constexpr std::uint32_t kSelectorOff = kFuelSelectorOff, kSelectorLeft = kFuelSelectorLeftTank,
                        kSelectorBoth = kFuelSelectorBothTanks,
                        kSelectorRight = kFuelSelectorRightTank;
// Codes written by combined_to_panel: the VOR flag, the marker lamp (0 when no beacon is heard)
// and the turn coordinator's flag.
constexpr double kToFlag = 1, kFromFlag = 2;
constexpr double kMarkerOuterLamp = 1, kMarkerMiddleLamp = 2, kMarkerInnerLamp = 3;
constexpr double kFlagCovered = 0, kFlagShown = 1;
// The turn coordinator's gyro runs, and its flag is covered, from this
// supply on (the C172's bus gives 24 to 28 V).
constexpr double kTurnCoordinatorMinVolts = 8;
// FlightGear's C172 has no fuel pressure: while the engine-driven pump or the
// electric pump turns, the pressure is the engine's normal one.
constexpr double kNormalFuelPressurePsi = 5;

// Any nonzero value reads as on, so an instrument-light dimmer at 0.3 sets the panel's light
// switch to 1.
double on_off(double v) { return v != 0 ? 1 : 0; }

// Templated on the variable so each row can hold a plain function pointer with its target fixed.
// plain writes the value unchanged, so FlightGear's units must already be the variable's units.
template <std::uint32_t token>
void plain(const host::CommandWriter& sim, double v) {
  sim.set(token, v);
}
template <std::uint32_t token>
void switch_on(const host::CommandWriter& sim, double v) {
  sim.set(token, on_off(v));
}
// Frequencies are stored as codes, not raw MHz, so they go through set_code with
// host::channel_code.
template <std::uint32_t token>
void com(const host::CommandWriter& sim, double v) {
  sim.set_code(token, host::channel_code(v));
}

// FlightGear gives feet per minute; dividing by kVerticalSpeedFpmPerUnit gives the variable's
// unit.
void vertical_speed(const host::CommandWriter& sim, double fpm) {
  sim.set(var::kVerticalSpeed, fpm / kVerticalSpeedFpmPerUnit);
}
// FlightGear's turn rate reads 1 at standard rate.
void turn_rate(const host::CommandWriter& sim, double std_rate) {
  // Half standard rate, 0.5, gives half of kStandardRateTurn.
  sim.set(var::kTurnRate, std_rate * kStandardRateTurn);
}
void slip_skid(const host::CommandWriter& sim, double v) {
  // Example: a ball at 0.81 is half of 1.62, giving half of kBall.max. A reading of 3.0 clamps to
  // 1 and pins the ball at kBall.max.
  sim.set(var::kTurnBall, std::clamp(v / kSlipSkidFull, -1.0, 1.0) * kBall.max);
}
void oil_temperature(const host::CommandWriter& sim, double deg_f) {
  // Adds kRankineOffsetDegF, turning Fahrenheit into Rankine.
  sim.set(var::kOilTemperature, deg_f + kRankineOffsetDegF);
}
void oil_pressure(const host::CommandWriter& sim, double psi) {
  // Pounds per square inch times square inches per square foot gives pounds per square foot.
  sim.set(var::kOilPressure, psi * kSquareInchesPerSquareFoot);
}
void outside_air(const host::CommandWriter& sim, double deg_c) {
  sim.set(var::kOutsideAirTemp, deg_c / kCelsiusPerAirTemperatureUnit);
}
void clock(const host::CommandWriter& sim, double seconds_of_day) {
  // Clamped to a whole count from 0 to 1e9 first, so a negative or huge reading cannot overflow.
  // Example, with 60 seconds a minute: 3723 s gives hour 1, minute 2, second 3.
  const long long s = whole_within(seconds_of_day, 0, 1e9);
  const long long per_minute = kSecondsPerMinute;
  const long long per_hour = per_minute * kMinutesPerHour;
  sim.set(var::kClockHour, static_cast<double>((s / per_hour) % kClockHours));
  sim.set(var::kClockMinute, static_cast<double>((s / per_minute) % kMinutesPerHour));
  sim.set(var::kClockSecond, static_cast<double>(s % per_minute));
}
void nav1(const host::CommandWriter& sim, double mhz) {
  sim.set_code(var::kNav1Active, host::channel_code(mhz));
}
void adf(const host::CommandWriter& sim, double khz) {
  // One kHz reading feeds two variables, the low and high codes of the ADF frequency.
  const host::AdfCodes codes = host::adf_codes_of_khz(khz);
  sim.set_code(var::kAdfFrequencyLow, codes.low);
  sim.set_code(var::kAdfFrequencyHigh, codes.high);
}
void transponder(const host::CommandWriter& sim, double n) {
  sim.set_code(var::kTransponderCode, host::squawk_code(n));
}
void throttle(const host::CommandWriter& sim, double norm) {
  // Values outside 0 to 1 clamp, so a lever never reads past its end.
  sim.set(var::kThrottleLever, std::clamp(norm, 0.0, 1.0) * kThrottle.max);
}
void mixture(const host::CommandWriter& sim, double norm) {
  sim.set(var::kMixtureLever, std::clamp(norm, 0.0, 1.0) * kMixture.max);
}
void flaps(const host::CommandWriter& sim, double norm) {
  sim.set(var::kFlapLever, std::clamp(norm, 0.0, 1.0) * kFlaps.max);
}
void trim(const host::CommandWriter& sim, double norm) {
  // Trim spans -1 to 1, nose down to nose up, unlike the other levers.
  sim.set(var::kPitchTrim, std::clamp(norm, -1.0, 1.0) * kTrim.max);
}

// Rows must sit in Property order, since decoding and input_line index by position. A null
// to_panel marks a property read only by combined_to_panel, or one only sent back (the gyro
// offset); input marks rows in the input protocol.
const PropertyRow kProperties[] = {
    {kAltitudeFt, "/instrumentation/altimeter/indicated-altitude-ft", kFloat,
     plain<var::kAltimeterFeet>, false},
    {kBaroSettingInHg, "/instrumentation/altimeter/setting-inhg", kFloat, plain<var::kBaroSetting>,
     true},
    {kAirspeedKt, "/instrumentation/airspeed-indicator/indicated-speed-kt", kFloat,
     plain<var::kIndicatedAirspeed>, false},
    {kVerticalSpeedFpm, "/instrumentation/vertical-speed-indicator/indicated-speed-fpm", kFloat,
     vertical_speed, false},
    {kGyroHeadingDeg, "/instrumentation/heading-indicator/indicated-heading-deg", kFloat,
     plain<var::kGyroHeading>, false},
    {kGyroOffsetDeg, "/instrumentation/heading-indicator/offset-deg", kFloat, nullptr, true},
    {kCompassHeadingDeg, "/instrumentation/magnetic-compass/indicated-heading-deg", kFloat,
     plain<var::kCompassHeading>, false},
    {kTurnRateStdRate, "/instrumentation/turn-indicator/indicated-turn-rate", kFloat, turn_rate,
     false},
    {kSlipSkid, "/instrumentation/slip-skid-ball/indicated-slip-skid", kFloat, slip_skid, false},
    {kEngineRpm, "/engines/engine[0]/rpm", kFloat, plain<var::kEngineRpm>, false},
    {kOilTemperatureDegF, "/engines/engine[0]/oil-temperature-degf", kFloat, oil_temperature,
     false},
    {kOilPressurePsi, "/engines/engine[0]/oil-pressure-psi", kFloat, oil_pressure, false},
    {kFuelLeftGal, "/consumables/fuel/tank[0]/level-gal_us", kFloat, plain<var::kFuelLeftMain>,
     false},
    {kFuelRightGal, "/consumables/fuel/tank[1]/level-gal_us", kFloat, plain<var::kFuelRightMain>,
     false},
    {kFuelPressurePsi, "/engines/engine[0]/fuel-pressure-psi", kFloat, nullptr, false},
    {kSuctionInHg, "/systems/vacuum/suction-inhg", kFloat, plain<var::kSuction>, false},
    {kAmmeterAmps, "/systems/electrical/amps", kFloat, plain<var::kAmmeter>, false},
    {kOutsideAirDegC, "/environment/temperature-degc", kFloat, outside_air, false},
    {kClockSeconds, "/instrumentation/clock/indicated-sec", kFloat, clock, false},
    {kCom1Mhz, "/instrumentation/comm[0]/frequencies/selected-mhz", kFloat, com<var::kCom1Active>,
     true},
    {kCom2Mhz, "/instrumentation/comm[1]/frequencies/selected-mhz", kFloat, com<var::kCom2Active>,
     true},
    {kCom2StandbyMhz, "/instrumentation/comm[1]/frequencies/standby-mhz", kFloat,
     com<var::kCom2Standby>, true},
    {kNav1Mhz, "/instrumentation/nav[0]/frequencies/selected-mhz", kFloat, nav1, true},
    {kAdfKhz, "/instrumentation/adf[0]/frequencies/selected-khz", kFloat, adf, true},
    {kTransponderCode, "/instrumentation/transponder/id-code", kInt, transponder, true},
    {kVorCourseDeg, "/instrumentation/nav[0]/radials/selected-deg", kFloat, plain<var::kVorCourse>,
     true},
    {kVorDeflectionNorm, "/instrumentation/nav[0]/heading-needle-deflection-norm", kFloat,
     plain<var::kVorDeviation>, false},
    {kVorTo, "/instrumentation/nav[0]/to-flag", kBool, nullptr, false},
    {kVorFrom, "/instrumentation/nav[0]/from-flag", kBool, nullptr, false},
    {kAdfBearingDeg, "/instrumentation/adf[0]/indicated-bearing-deg", kFloat,
     plain<var::kAdfBearing>, false},
    {kAdfCardDeg, "/instrumentation/adf[0]/rotation-deg", kFloat, plain<var::kAdfCard>, true},
    {kMarkerOuter, "/instrumentation/marker-beacon/outer", kBool, nullptr, false},
    {kMarkerMiddle, "/instrumentation/marker-beacon/middle", kBool, nullptr, false},
    {kMarkerInner, "/instrumentation/marker-beacon/inner", kBool, nullptr, false},
    {kMasterBattery, "/controls/switches/master-bat", kBool, switch_on<var::kMasterBattery>, true},
    {kMasterAlternator, "/controls/switches/master-alt", kBool, switch_on<var::kMasterAlternator>,
     true},
    {kAvionicsMaster, "/controls/switches/master-avionics", kBool, switch_on<var::kAvionicsMaster>,
     true},
    {kMagnetos, "/controls/switches/magnetos", kInt, nullptr, true},
    {kStarter, "/controls/switches/starter", kBool, nullptr, true},
    {kThrottleNorm, "/controls/engines/current-engine/throttle", kFloat, throttle, true},
    {kMixtureNorm, "/controls/engines/current-engine/mixture", kFloat, mixture, true},
    {kFlapsNorm, "/controls/flight/flaps", kFloat, flaps, true},
    {kElevatorTrimNorm, "/controls/flight/elevator-trim", kFloat, trim, true},
    {kPanelLightsNorm, "/controls/lighting/instruments-norm", kFloat, switch_on<var::kPanelLights>,
     true},
    {kLandingLights, "/controls/lighting/landing-lights", kBool,
     switch_on<var::kLandingLightSwitch>, true},
    {kBeacon, "/controls/lighting/beacon", kBool, switch_on<var::kBeaconLightSwitch>, true},
    {kFuelPump, "/controls/engines/engine[0]/fuel-pump", kBool, switch_on<var::kFuelPumpSwitch>,
     true},
    {kCarbHeat, "/controls/anti-ice/engine[0]/carb-heat", kBool, switch_on<var::kCarbHeat>, true},
    {kPrimer, "/controls/engines/engine[0]/primer", kInt, nullptr, true},
    {kLeftTankSelected, "/consumables/fuel/tank[0]/selected", kBool, nullptr, true},
    {kRightTankSelected, "/consumables/fuel/tank[1]/selected", kBool, nullptr, true},
    {kStallWarning, "/sim/alarms/stall-warning", kBool, switch_on<var::kStallWarning>, false},
    {kTurnIndicatorVolts, "/systems/electrical/outputs/turn-coordinator", kFloat, nullptr, false},
    {kTurnIndicatorServiceable, "/instrumentation/turn-indicator/serviceable", kBool, nullptr,
     false},
    {kEngineRunning, "/engines/engine[0]/running", kBool, nullptr, false},
};
// Checks only the count; the order is checked through each row's id.
static_assert(std::size(kProperties) == kPropertyCount);

// Folds an angle into (-180, 180]: 350 gives -10, -190 gives 170, 540 gives 180, and NaN gives 0.
double wrapped_deg(double deg) {
  double d = std::fmod(deg, 360);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return std::isnan(d) ? 0 : d;
}

// BOTH sets both tank flags, so FlightGear feeds from both tanks.
void selector_to_record(double selector, Values& r) {
  r[kLeftTankSelected] = selector == kSelectorLeft || selector == kSelectorBoth;
  r[kRightTankSelected] = selector == kSelectorRight || selector == kSelectorBoth;
}

}  // namespace

std::span<const PropertyRow> properties() { return kProperties; }
const PropertyRow& property(Property p) { return kProperties[p]; }

void combined_to_panel(const host::CommandWriter& sim, const Values& v) {
  // Rounded and clamped, so 2.6 becomes 3 and -1 becomes 0 before the cast to a code.
  const double magnetos = std::clamp(std::round(v[kMagnetos]), 0.0, kKeyBoth);
  sim.set_code(var::kMagnetoKey,
               static_cast<std::uint32_t>(v[kStarter] != 0 ? kKeyStart : magnetos));
  const bool left = v[kLeftTankSelected] != 0, right = v[kRightTankSelected] != 0;
  // Both tanks selected reads as BOTH; neither selected reads as OFF.
  sim.set_code(var::kFuelSelector, left && right ? kSelectorBoth
                                   : left        ? kSelectorLeft
                                   : right       ? kSelectorRight
                                                 : kSelectorOff);
  // TO wins if FlightGear raises both flags; neither raised gives 0, the flag hidden.
  sim.set_code(var::kVorToFrom, static_cast<std::uint32_t>(v[kVorTo] != 0     ? kToFlag
                                                           : v[kVorFrom] != 0 ? kFromFlag
                                                                              : 0));
  // The flag is covered only when the gyro has at least 8 V and FlightGear calls it serviceable;
  // losing either shows the flag.
  const bool turn_gyro_runs =
      v[kTurnIndicatorVolts] >= kTurnCoordinatorMinVolts && v[kTurnIndicatorServiceable] != 0;
  sim.set(var::kTurnFlag, turn_gyro_runs ? kFlagCovered : kFlagShown);
  const bool pump_runs = v[kEngineRunning] != 0 || (v[kFuelPump] != 0 && v[kMasterBattery] != 0);
  // FlightGear's own pressure wins when positive. Otherwise it is 5 psi if the engine runs, or if
  // the electric pump is on with the battery master; else it is 0.
  const double fuel_psi = v[kFuelPressurePsi] > 0 ? v[kFuelPressurePsi]
                          : pump_runs             ? kNormalFuelPressurePsi
                                                  : 0;
  sim.set(var::kFuelPressure, fuel_psi * kFuelPressurePerPsi);
  // Inner beats middle beats outer when several beacons are heard at once, so only one lamp
  // lights.
  sim.set(var::kMarkerBeacon, v[kMarkerInner] != 0    ? kMarkerInnerLamp
                              : v[kMarkerMiddle] != 0 ? kMarkerMiddleLamp
                              : v[kMarkerOuter] != 0  ? kMarkerOuterLamp
                                                      : 0);
}

void to_panel(const host::CommandWriter& sim, const Values& values) {
  // Single-property converters run first, then the combined variables, all from the same record.
  for (const PropertyRow& row : kProperties)
    if (row.to_panel) row.to_panel(sim, values[row.id]);
  combined_to_panel(sim, values);
}

bool event_to_record(std::uint32_t id, const host::Simulator& sim, Values& r) {
  // The event has already run on the simulator, so each case reads back the result rather than
  // applying the step again.
  auto code = [&](std::uint32_t token) { return sim.get_code(token); };
  switch (id) {
    case ev::kCom1WholeDown:
    case ev::kCom1WholeUp:
    case ev::kCom1FractDown:
    case ev::kCom1FractUp:
      r[kCom1Mhz] = host::channel_mhz(code(var::kCom1Active));
      return true;
    // Both events can change either frequency, so both are read back.
    case ev::kCom2StandbySet:
    case ev::kCom2Swap:
      r[kCom2Mhz] = host::channel_mhz(code(var::kCom2Active));
      r[kCom2StandbyMhz] = host::channel_mhz(code(var::kCom2Standby));
      return true;
    case ev::kNav1WholeDown:
    case ev::kNav1WholeUp:
    case ev::kNav1FractDown:
    case ev::kNav1FractUp:
      r[kNav1Mhz] = host::channel_mhz(code(var::kNav1Active));
      return true;
    case ev::kAdfHundredsUp:
    case ev::kAdfTensUp:
    case ev::kAdfUnitsUp:
    case ev::kAdfTenths: {
      // The ADF frequency is rebuilt from its two codes into kHz.
      r[kAdfKhz] = host::adf_khz({code(var::kAdfFrequencyLow), code(var::kAdfFrequencyHigh)});
      return true;
    }
    case ev::kTransponderDigit1Up:
    case ev::kTransponderDigit2Up:
    case ev::kTransponderDigit3Up:
    case ev::kTransponderDigit4Up:
      // The code goes back to the plain number FlightGear's id-code holds.
      r[kTransponderCode] = host::squawk_number(code(var::kTransponderCode));
      return true;
    case ev::kBaroIncrease:
    case ev::kBaroDecrease:
      r[kBaroSettingInHg] = sim.get(var::kBaroSetting);
      return true;
    case ev::kGyroHeadingIncrease:
    case ev::kGyroHeadingDecrease: {
      // FlightGear's card turns by its offset: the knob moves the offset by
      // as much as it moved the card.
      const double moved = wrapped_deg(sim.get(var::kGyroHeading) - r[kGyroHeadingDeg]);
      // Example: the card moves from 90 to 95 with offset 10, giving moved 5 and offset 15.
      // Wrapping makes 359 to 1 count as +2, not -358.
      r[kGyroOffsetDeg] = wrapped_deg(r[kGyroOffsetDeg] + moved);
      // The new heading is recorded so the next event measures its move from here.
      r[kGyroHeadingDeg] = sim.get(var::kGyroHeading);
      return true;
    }
    case ev::kAdfCardIncrease:
    case ev::kAdfCardDecrease:
      r[kAdfCardDeg] = sim.get(var::kAdfCard);
      return true;
    case ev::kVorCourseIncrease:
    case ev::kVorCourseDecrease:
      r[kVorCourseDeg] = sim.get(var::kVorCourse);
      return true;
    case ev::kThrottleIncrease:
    case ev::kThrottleDecrease:
      // Back to FlightGear's 0 to 1 by the same max the output direction scaled by.
      r[kThrottleNorm] = sim.get(var::kThrottleLever) / kThrottle.max;
      return true;
    case ev::kMixtureIncrease:
    case ev::kMixtureDecrease:
      r[kMixtureNorm] = sim.get(var::kMixtureLever) / kMixture.max;
      return true;
    case ev::kFlapsUpperHalf:
    case ev::kFlapsLowerHalf:
      r[kFlapsNorm] = sim.get(var::kFlapLever) / kFlaps.max;
      return true;
    case ev::kPitchTrimUpperHalf:
    case ev::kPitchTrimLowerHalf:
      r[kElevatorTrimNorm] = sim.get(var::kPitchTrim) / kTrim.max;
      return true;
    case ev::kMagnetoTowardsOff:
    case ev::kMagnetoTowardsStart: {
      // Key 4 gives magnetos 3 (BOTH) with the starter on; key 2 gives magnetos 2 with the starter
      // off.
      const double key = sim.get(var::kMagnetoKey);
      r[kMagnetos] = std::min(key, kKeyBoth);
      r[kStarter] = key >= kKeyStart;
      return true;
    }
    case ev::kBatteryMasterToggle:
      // Toggles are read back as 0 or 1 rather than flipped here, so the record matches the
      // simulator even if FlightGear's value was stale.
      r[kMasterBattery] = on_off(sim.get(var::kMasterBattery));
      return true;
    case ev::kAlternatorToggle:
      r[kMasterAlternator] = on_off(sim.get(var::kMasterAlternator));
      return true;
    case ev::kAvionicsMaster:
      r[kAvionicsMaster] = on_off(sim.get(var::kAvionicsMaster));
      return true;
    case ev::kPanelLightsToggle:
      r[kPanelLightsNorm] = on_off(sim.get(var::kPanelLights));
      return true;
    case ev::kLandingLightToggle:
      r[kLandingLights] = on_off(sim.get(var::kLandingLightSwitch));
      return true;
    case ev::kBeaconLightToggle:
      r[kBeacon] = on_off(sim.get(var::kBeaconLightSwitch));
      return true;
    case ev::kFuelPumpToggle:
      r[kFuelPump] = on_off(sim.get(var::kFuelPumpSwitch));
      return true;
    case ev::kCarbHeatToggle:
      r[kCarbHeat] = on_off(sim.get(var::kCarbHeat));
      return true;
    case ev::kPrimeEngine:
      // Each event adds one stroke to the count, clamped to 0 to 1e6 first, so a stray reading
      // starts from a sane whole number.
      r[kPrimer] = whole_within(r[kPrimer], 0, 1e6) + 1;  // one stroke of the pump
      return true;
    case ev::kFuelSelectorOff:
    case ev::kFuelSelectorLeft:
    case ev::kFuelSelectorRight:
      // The panel's events never choose BOTH, so the flags become one tank or none.
      selector_to_record(sim.get(var::kFuelSelector), r);
      return true;
    default:
      // Other events leave the record untouched and need no input line.
      return false;
  }
}

namespace {

// The return after the switch covers a value outside the enum.
const char* chunk_type(Chunk c) {
  switch (c) {
    case kFloat:
      return "float";
    case kInt:
      return "int";
    case kBool:
      return "bool";
  }
  return "float";
}

// Floats carry three decimals; ints and bools are printed as integers.
const char* chunk_format(Chunk c) { return c == kFloat ? "%.3f" : "%d"; }

// The name repeats the path. Only output chunks carry a format; input chunks are parsed by type
// alone.
std::string chunk_xml(const char* name, const char* path, Chunk c, bool with_format) {
  std::string s = "   <chunk>\n    <name>";
  s += name;
  s += "</name>\n    <type>";
  s += chunk_type(c);
  s += "</type>\n";
  if (with_format) {
    s += "    <format>";
    s += chunk_format(c);
    s += "</format>\n";
  }
  s += "    <node>";
  s += path;
  s += "</node>\n   </chunk>\n";
  return s;
}

// Newline ends each line and commas separate its fields, matching decode_packet and input_line.
std::string protocol_xml(const char* direction, const std::string& chunks) {
  return std::string("<?xml version=\"1.0\"?>\n") +
         "<!-- The instrument panel's link with FlightGear: one text line a frame, fields "
         "separated by commas. -->\n<PropertyList>\n <generic>\n  <" +
         direction +
         ">\n   <line_separator>newline</line_separator>\n   "
         "<var_separator>,</var_separator>\n" +
         chunks + "  </" + direction + ">\n </generic>\n</PropertyList>\n";
}

}  // namespace

std::string output_protocol_xml() {
  // The simulation time comes first, so field 0 of each packet is the time, then one field per
  // row.
  std::string chunks = chunk_xml("time", "/sim/time/elapsed-sec", kFloat, true);
  for (const PropertyRow& row : kProperties)
    chunks += chunk_xml(row.path, row.path, row.chunk, true);
  return protocol_xml("output", chunks);
}

std::string input_protocol_xml() {
  std::string chunks;
  // Only rows marked input, in table order, which input_line must follow field for field.
  for (const PropertyRow& row : kProperties)
    if (row.input) chunks += chunk_xml(row.path, row.path, row.chunk, false);
  return protocol_xml("input", chunks);
}

std::string input_line(const Values& record) {
  std::string line;
  for (const PropertyRow& row : kProperties) {
    // Rows are skipped exactly as input_protocol_xml skips them, so the fields line up with its
    // chunks.
    if (!row.input) continue;
    if (!line.empty()) line += ',';
    char text[32];
    const double v = record[row.id];
    if (row.chunk == kFloat)
      std::snprintf(text, sizeof text, "%.4f", std::isfinite(v) ? v : 0.0);
    else
      std::snprintf(text, sizeof text, "%lld", whole_within(std::round(v), -1e9, 1e9));
    line += text;
  }
  // The newline ends the line, as the protocol's line separator requires.
  return line + "\n";
}

}  // namespace links::flightgear
