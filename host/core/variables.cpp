/*
 * Describes each simulator variable the bench knows: its token, name, stored unit and range, its
 * codec and, when the pilot may set it, the pilot's unit. variable finds an entry by binary
 * search, so the table must stay sorted by token. pilot_value and set_pilot_value convert between
 * stored values and the pilot's units. Radio and transponder variables go through the packed-code
 * helpers below; plain numbers go through the unit's scale and offset. Those helpers turn
 * frequencies, squawks and ADF kilohertz into four-bit decimal digit codes and back.
 */
#include "host/core/variables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/frequency_code.h"
#include "frame/sim_vars.h"
#include "host/core/safe_convert.h"

namespace host {
namespace {

namespace var = gauge::var;
using enum Codec;
using namespace units;

// The largest double, used as the upper bound of counters that have no limit.
constexpr double kNoLimit = std::numeric_limits<double>::max();
// The largest raw code that four packed digits can take.
constexpr double kLargestCode = 0xFFFF;

// The pilot gives the outside air in degrees Fahrenheit.
constexpr double kAirTemperatureScale = 1 / (1.8 * kCelsiusPerAirTemperatureUnit);

// COM and NAV codes hold the megahertz above 100.
constexpr long long kHundredthsOf100Mhz = 10000;
// 100.00 to 199.99 MHz in hundredths. A code holds the hundredths above 10000 as four digits.
constexpr long long kLowestFrequencyHundredths = 10000, kHighestFrequencyHundredths = 19999;
// FlightGear's 122.525 MHz times 100 may fall just short of 12252.5, its
// 1350.5 kHz times 10 short of 13505: a channel's code is what its display
// shows.
constexpr double kChannelSlack = 0.001;
// Added to a frequency whose last shown digit is 2 or 7, to give the quarter channel it stands
// for, for example 122.52 becoming 122.525.
constexpr double kQuarterChannelMhz = 0.005;
// The largest squawk number. Each of its digits runs from 0 to 7.
constexpr double kHighestSquawk = 7777;
// 9999.9 kHz in tenths, the most the two ADF codes hold.
constexpr long long kHighestAdfTenths = 99999;
// The bit position of the thousands digit in the high ADF code. It is the same digit that adf_khz
// reads back with gauge::code_digit.
constexpr int kAdfThousandsShift = gauge::code_digit_shift(units::kAdfThousandsDigit);

// Must stay in ascending token order, because variable searches it with lower_bound. A pilot unit
// converts as stored = pilot × scale + offset. For vertical speed, 1000 ft/min stores 1000 /
// kVerticalSpeedFpmPerUnit. For outside air, F stores (F − 32) × kAirTemperatureScale, which is
// the Celsius value divided by kCelsiusPerAirTemperatureUnit. Where a scale or offset is given,
// the stored min and max are the pilot range put through that formula.
constexpr Variable kVariables[] = {
    {.token = var::kTickCount, .name = "tick count", .unit = "counts", .max = kNoLimit},
    {.token = var::kClockHour,
     .name = "clock hour",
     .unit = "h",
     .max = units::kClockHours - 1,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = units::kClockHours - 1, .step = 1}},
    {.token = var::kClockMinute,
     .name = "clock minute",
     .unit = "min",
     .max = units::kMinutesPerHour - 1,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = units::kMinutesPerHour - 1, .step = 1}},
    {.token = var::kClockSecond,
     .name = "clock second",
     .unit = "s",
     .max = units::kSecondsPerMinute - 1,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = units::kSecondsPerMinute - 1, .step = 1}},
    {.token = var::kPanelLights,
     .name = "panel lights",
     .unit = "0 off 1 on",
     .max = 1,
     .pilot = PilotUnit{.unit = "0 off 1 on", .min = 0, .max = 1, .step = 1}},
    {.token = var::kLandingLightSwitch,
     .name = "landing light switch",
     .unit = "0 off 1 on",
     .max = 1},
    {.token = var::kAdfFrequencyLow,
     .name = "ADF frequency",
     .unit = "packed kHz",
     .codec = kAdfFrequency,
     .max = 0x999,
     .pilot = PilotUnit{.unit = "kHz", .min = 100, .max = 1799.9, .step = 0.1}},
    {.token = var::kAdfThird,
     .name = "ADF third value",
     .unit = "",
     .codec = kInteger,
     .max = kLargestCode},
    {.token = var::kAdfFrequencyHigh,
     .name = "ADF thousands and tenths",
     .unit = "packed kHz",
     .codec = kAdfHigh,
     .max = 0x909},
    {.token = var::kAdfCard, .name = "ADF card", .unit = "deg", .max = 360},
    {.token = var::kCom1Active,
     .name = "COM 1 frequency",
     .unit = "packed MHz",
     .codec = kComFrequency,
     .max = kLargestCode,
     .pilot = PilotUnit{.unit = "MHz", .min = 118, .max = 136.97, .step = 0.025}},
    {.token = var::kNav1Active,
     .name = "NAV 1 frequency",
     .unit = "packed MHz",
     .codec = kNavFrequency,
     .max = kLargestCode,
     .pilot = PilotUnit{.unit = "MHz", .min = 108, .max = 117.95, .step = 0.05}},
    {.token = var::kTransponderCode,
     .name = "transponder code",
     .unit = "packed digits",
     .codec = kSquawk,
     .max = 0x7777,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = 7777, .step = 1}},
    {.token = var::kAdfBearing,
     .name = "ADF bearing",
     .unit = "deg",
     .max = 360,
     .pilot = PilotUnit{.unit = "deg", .min = 0, .max = 360, .step = 1}},
    {.token = var::kVorToFrom,
     .name = "VOR to/from",
     .unit = "0 off 1 to 2 from",
     .codec = kInteger,
     .max = 2,
     .pilot = PilotUnit{.unit = "0 off 1 to 2 from", .min = 0, .max = 2, .step = 1}},
    {.token = var::kIndicatedAirspeed,
     .name = "indicated airspeed",
     .unit = "kt",
     .max = 200,
     .pilot = PilotUnit{.unit = "kt", .min = 0, .max = 200, .step = 1}},
    {.token = var::kVerticalSpeed,
     .name = "vertical speed",
     .unit = "0.769 ft/min",
     .min = -2000 / kVerticalSpeedFpmPerUnit,
     .max = 2000 / kVerticalSpeedFpmPerUnit,
     .pilot = PilotUnit{.unit = "ft/min",
                        .min = -2000,
                        .max = 2000,
                        .step = 10,
                        .scale = 1 / kVerticalSpeedFpmPerUnit}},
    {.token = var::kStallWarning, .name = "stall warning", .unit = "0 off 1 on", .max = 1},
    {.token = var::kTurnBall,
     .name = "turn ball",
     .unit = "full deflection 127",
     .min = -127,
     .max = 127,
     .pilot = PilotUnit{.unit = "", .min = -127, .max = 127, .step = 1}},
    {.token = var::kTurnRate,
     .name = "rate of turn",
     .unit = "standard rate 546",
     .min = -2 * kStandardRateTurn,
     .max = 2 * kStandardRateTurn,
     .pilot =
         PilotUnit{
             .unit = "std rate", .min = -2, .max = 2, .step = 0.05, .scale = kStandardRateTurn}},
    {.token = var::kAltimeterFeet,
     .name = "altitude",
     .unit = "ft",
     .min = -1000,
     .max = 20000,
     .pilot = PilotUnit{.unit = "ft", .min = -1000, .max = 20000, .step = 1}},
    {.token = var::kBaroSetting,
     .name = "barometric setting",
     .unit = "inHg",
     .min = 28.1,
     .max = 31.5,
     .pilot = PilotUnit{.unit = "inHg", .min = 28.1, .max = 31.5, .step = 0.01}},
    {.token = var::kCompassHeading,
     .name = "compass heading",
     .unit = "deg",
     .max = 360,
     .pilot = PilotUnit{.unit = "deg", .min = 0, .max = 360, .step = 1}},
    {.token = var::kGyroHeading,
     .name = "gyro heading",
     .unit = "deg",
     .max = 360,
     .pilot = PilotUnit{.unit = "deg", .min = 0, .max = 360, .step = 1}},
    {.token = var::kThrottleLever,
     .name = "throttle lever",
     .unit = "16383 full",
     .max = 16383,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = 16383, .step = 1}},
    {.token = var::kMixtureLever,
     .name = "mixture lever",
     .unit = "16383 full",
     .max = 16383,
     .pilot = PilotUnit{.unit = "", .min = 0, .max = 16383, .step = 1}},
    // Off, right, left, both, start.
    {.token = var::kMagnetoKey,
     .name = "magneto key",
     .unit = "position",
     .codec = kInteger,
     .max = 4},
    {.token = var::kTurnFlag,
     .name = "turn coordinator flag",
     .unit = "0 covered 1 shown",
     .max = 1},
    {.token = var::kFuelRightMain,
     .name = "fuel right",
     .unit = "gal",
     .max = 26,
     .pilot = PilotUnit{.unit = "gal", .min = 0, .max = 26, .step = 0.5}},
    {.token = var::kFuelLeftMain,
     .name = "fuel left",
     .unit = "gal",
     .max = 26,
     .pilot = PilotUnit{.unit = "gal", .min = 0, .max = 26, .step = 0.5}},
    // Off, left, left (both tanks), right.
    {.token = var::kFuelSelector,
     .name = "fuel selector",
     .unit = "position",
     .codec = kInteger,
     .max = 3},
    // Four detents over 0 to 16384.
    {.token = var::kFlapLever, .name = "flap lever", .unit = "16384 full", .max = 16384},
    {.token = var::kOutsideAirTemp,
     .name = "outside air temperature",
     .unit = "degC/256",
     .min = -40 * kAirTemperatureScale - 32 * kAirTemperatureScale,
     .max = 120 * kAirTemperatureScale - 32 * kAirTemperatureScale,
     .pilot = PilotUnit{.unit = "F",
                        .min = -40,
                        .max = 120,
                        .step = 1,
                        .scale = kAirTemperatureScale,
                        .offset = -32 * kAirTemperatureScale}},
    {.token = var::kSuction,
     .name = "suction",
     .unit = "inHg",
     .max = 10,
     .pilot = PilotUnit{.unit = "inHg", .min = 0, .max = 10, .step = 0.1}},
    {.token = var::kMarkerBeacon,
     .name = "marker beacon",
     .unit = "0 none 1 outer 2 middle 3 inner",
     .max = 3},
    {.token = var::kAutoCloseWatch,
     .name = "watched by AutoClose",
     .unit = "",
     .min = -kNoLimit,
     .max = kNoLimit},
    {.token = var::kEngineStatePrimer, .name = "engine state", .unit = "0 primes", .max = kNoLimit},
    {.token = var::kMasterAlternator, .name = "alternator", .unit = "0 off 1 on", .max = 1},
    {.token = var::kMasterBattery, .name = "battery", .unit = "0 off 1 on", .max = 1},
    {.token = var::kCarbHeat, .name = "carburettor heat", .unit = "0 off 1 on", .max = 1},
    {.token = var::kFuelPumpSwitch, .name = "fuel pump", .unit = "0 off 1 on", .max = 1},
    {.token = var::kBeaconLightSwitch, .name = "beacon light", .unit = "0 off 1 on", .max = 1},
    {.token = var::kEngineRpm,
     .name = "engine speed",
     .unit = "rpm",
     .max = 2800,
     .pilot = PilotUnit{.unit = "rpm", .min = 0, .max = 2800, .step = 10}},
    {.token = var::kOilTemperature,
     .name = "oil temperature",
     .unit = "R",
     .min = gauge::units::kRankineOffsetDegF,
     .max = 300 + gauge::units::kRankineOffsetDegF,
     .pilot = PilotUnit{.unit = "F",
                        .min = 0,
                        .max = 300,
                        .step = 1,
                        .scale = 1,
                        .offset = gauge::units::kRankineOffsetDegF}},
    {.token = var::kOilPressure,
     .name = "oil pressure",
     .unit = "lb/ft2",
     .max = 120 * kSquareInchesPerSquareFoot,
     .pilot =
         PilotUnit{
             .unit = "psi", .min = 0, .max = 120, .step = 1, .scale = kSquareInchesPerSquareFoot}},
    {.token = var::kFuelPressure,
     .name = "fuel pressure",
     .unit = "psi*1440",
     .max = 10 * kFuelPressurePerPsi,
     .pilot =
         PilotUnit{.unit = "", .min = 0, .max = 10, .step = 0.1, .scale = kFuelPressurePerPsi}},
    {.token = var::kEngineHours, .name = "engine hours", .unit = "s", .max = kNoLimit},
    {.token = var::kLightThumbwheel, .name = "light thumbwheel", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAvionicsMaster, .name = "avionics master", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAmmeter,
     .name = "ammeter",
     .unit = "A",
     .min = -60,
     .max = 60,
     .pilot = PilotUnit{.unit = "A", .min = -60, .max = 60, .step = 1}},
    // Positive towards the UP mark; the wheel's travel both ways.
    {.token = var::kPitchTrim, .name = "pitch trim", .unit = "rad", .min = -0.3, .max = 0.3},
    {.token = var::kGpsNavSource, .name = "GPS/NAV source", .unit = "0 NAV 1 GPS", .max = 1},
    {.token = var::kVorDeviation,
     .name = "VOR deviation",
     .unit = "full scale 1",
     .min = -1,
     .max = 1,
     .pilot = PilotUnit{.unit = "", .min = -1, .max = 1, .step = 0.01}},
    {.token = var::kVorCourse,
     .name = "VOR course",
     .unit = "deg",
     .max = 360,
     .pilot = PilotUnit{.unit = "deg", .min = 0, .max = 360, .step = 1}},
    {.token = var::kCom2Active,
     .name = "COM 2 frequency",
     .unit = "packed MHz",
     .codec = kComFrequency,
     .max = kLargestCode,
     .pilot = PilotUnit{.unit = "MHz", .min = 118, .max = 136.97, .step = 0.025}},
    {.token = var::kCom2Standby,
     .name = "COM 2 standby frequency",
     .unit = "packed MHz",
     .codec = kComFrequency,
     .max = kLargestCode,
     .pilot = PilotUnit{.unit = "MHz", .min = 118, .max = 136.97, .step = 0.025}},
    {.token = var::kAudioCom1, .name = "audio COM 1", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioCom2, .name = "audio COM 2", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioNav1, .name = "audio NAV 1", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioNav2, .name = "audio NAV 2", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioDme, .name = "audio DME", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioAdf, .name = "audio ADF", .unit = "0 off 1 on", .max = 1},
    {.token = var::kAudioMarker, .name = "audio marker", .unit = "0 off 1 on", .max = 1},
};

}  // namespace

// The whole table, in token order.
std::span<const Variable> variables() { return kVariables; }

const Variable* variable(std::uint32_t token) {
  // lower_bound finds the first entry whose token is not below the one sought. It counts as a
  // match only when the tokens are equal; otherwise the result is null.
  const auto it = std::lower_bound(std::begin(kVariables), std::end(kVariables), token,
                                   [](const Variable& v, std::uint32_t t) { return v.token < t; });
  return it != std::end(kVariables) && it->token == token ? &*it : nullptr;
}

bool pilot_reads(const Variable& v, std::uint32_t token) {
  // The ADF frequency's pilot value is read from two variables, so a change to the high code also
  // changes what the pilot sees.
  return token == v.token || (v.codec == kAdfFrequency && token == var::kAdfFrequencyHigh);
}

double pilot_value(const Simulator& sim, const Variable& v) {
  switch (v.codec) {
    case kComFrequency:
    case kNavFrequency:
      // Code 0x2250 shows as 122.50 MHz.
      return shown_mhz(sim.get_code(v.token));
    case kSquawk:
      return squawk_number(sim.get_code(v.token));
    case kAdfFrequency:
      // Both ADF codes are read: a low code of 0x350 with thousands 1 and tenths 5 in the high
      // code gives 1350.5 kHz.
      return adf_khz({sim.get_code(v.token), sim.get_code(var::kAdfFrequencyHigh)});
    case kNumber:
    case kInteger:
    case kAdfHigh:
      break;
  }
  // Plain variables undo the pilot unit's offset and then its scale. A variable without a pilot
  // unit uses those of a default-built PilotUnit.
  const PilotUnit unit = v.pilot.value_or(PilotUnit{});
  return (sim.get(v.token) - unit.offset) / unit.scale;
}

std::optional<std::string> set_pilot_value(Simulator& sim, const Variable& v, double pilot) {
  if (!v.pilot) return "variable " + std::to_string(v.token) + " has no pilot's control";
  const PilotUnit& unit = *v.pilot;
  // The range is checked before anything is written. isfinite is needed because NaN fails both
  // comparisons and would otherwise pass.
  if (!std::isfinite(pilot) || pilot < unit.min || pilot > unit.max) return "value out of range";
  switch (v.codec) {
    case kComFrequency:
    case kNavFrequency:
      // For 122.5 MHz, llround(12250) − 10000 = 2250, stored as code 0x2250.
      sim.set_code(v.token, frequency_code_nearest(pilot));
      return std::nullopt;
    case kSquawk: {
      // Digits are checked from the lowest: 7700 passes, while 1280 is refused for its 8. Zero
      // skips the loop and stores 0.
      const long long n = std::llround(pilot);
      for (long long d = n; d > 0; d /= 10)
        if (d % 10 > 7) return "a transponder digit runs 0 to 7";
      sim.set_code(v.token, packed_decimal(n, 4));
      return std::nullopt;
    }
    case kAdfFrequency: {
      // 1350.5 kHz is 13505 tenths. The low code packs 350 as 0x350, and the high code holds
      // thousands 1 at kAdfThousandsShift plus tenths 5.
      const AdfCodes codes = adf_codes(std::llround(pilot * 10));
      sim.set_code(v.token, codes.low);
      sim.set_code(var::kAdfFrequencyHigh, codes.high);
      return std::nullopt;
    }
    case kNumber:
    case kInteger:
    case kAdfHigh:
      // Stores pilot × scale + offset; for example, 2 standard-rate turns store 2 ×
      // kStandardRateTurn.
      sim.set(v.token, pilot * unit.scale + unit.offset);
      return std::nullopt;
  }
  // Reached only by a codec value outside the listed ones.
  return "unknown codec";
}

// Writes the lowest `digits` decimal digits, four bits each, lowest first, and drops any higher
// digits: 12345 with 4 digits gives 0x2345. ((n % 10) + 10) % 10 keeps each digit of a negative n
// in 0 to 9, so -3 gives 7.
std::uint32_t packed_decimal(long long n, int digits) {
  std::uint32_t code = 0;
  for (int i = 0; i < digits; ++i, n /= 10)
    code |= static_cast<std::uint32_t>(((n % 10) + 10) % 10) << (4 * i);
  return code;
}

long long unpacked_decimal(std::uint32_t code, int digits) {
  long long n = 0;
  for (int i = digits - 1; i >= 0; --i)
    n = n * 10 + std::min<long long>((code >> (4 * i)) & 0xF, 9);
  return n;
}

// The leading 1 of the megahertz is implied: 122.50 keeps 2250.
std::uint32_t frequency_code_nearest(double mhz) {
  // Rounds to the nearest hundredth, whereas channel_code floors.
  return packed_decimal(std::llround(mhz * 100) - kHundredthsOf100Mhz, 4);
}

// Adds kChannelSlack, clamps to 100.00–199.99 MHz and floors. For 122.525, 12252.5 plus the slack
// floors to 12252, giving code 0x2252, the digits its display shows. 205 MHz clamps to 19999.
std::uint32_t channel_code(double mhz) {
  return packed_decimal(whole_within(mhz * 100 + kChannelSlack, kLowestFrequencyHundredths,
                                     kHighestFrequencyHundredths) -
                            kHundredthsOf100Mhz,
                        4);
}

double shown_mhz(std::uint32_t code) {
  // Code 0x2252 gives 100 + 2252 / 100 = 122.52.
  return 100 + static_cast<double>(unpacked_decimal(code, 4)) / 100;
}

double channel_mhz(std::uint32_t code) {
  const double mhz = shown_mhz(code);
  const std::uint32_t last = code & 0xF;
  // A last digit of 2 or 7 marks a quarter channel: 0x2252 reads 122.525, 0x2257 reads 122.575,
  // and 0x2250 stays 122.50.
  return last == 2 || last == 7 ? mhz + kQuarterChannelMhz : mhz;
}

std::uint32_t squawk_code(double number) {
  // Clamps to 0–7777 and floors before packing: 1200.9 gives 0x1200, and 9000 gives 0x7777.
  return packed_decimal(whole_within(number, 0, kHighestSquawk), 4);
}

// Code 0x7700 gives 7700.
double squawk_number(std::uint32_t code) { return static_cast<double>(unpacked_decimal(code, 4)); }

// Hundreds, tens and units in the low code; thousands (from bit 8) and
// tenths in the high one.
AdfCodes adf_codes(long long tenths_khz) {
  // Expects 0 to 99999 tenths; both callers here keep to that range.
  return {
      packed_decimal((tenths_khz / 10) % 1000, 3),
      static_cast<std::uint32_t>(((tenths_khz / 10000) << kAdfThousandsShift) | (tenths_khz % 10))};
}

AdfCodes adf_codes_of_khz(double khz) {
  // The slack makes 1350.5 × 10, which may land just below 13505, floor to 13505. The result is
  // clamped to 0–99999 tenths.
  return adf_codes(whole_within(khz * 10 + kChannelSlack, 0, kHighestAdfTenths));
}

double adf_khz(AdfCodes codes) {
  // Takes thousands from the high code's thousands digit, hundreds to units from the low code, and
  // tenths from the high code's lowest nibble, held at 9. The 1350.5 codes above give 1000 + 350 +
  // 0.5.
  return static_cast<double>(gauge::code_digit(codes.high, units::kAdfThousandsDigit) * 1000 +
                             unpacked_decimal(codes.low, 3)) +
         static_cast<double>(std::min<std::uint32_t>(codes.high & 0xF, 9)) / 10;
}

const char* codec_name(Codec codec) {
  switch (codec) {
    case kNumber:
      return "number";
    case kInteger:
      return "integer";
    case kComFrequency:
      return "com";
    case kNavFrequency:
      return "nav";
    case kSquawk:
      return "squawk";
    case kAdfFrequency:
      return "adf";
    case kAdfHigh:
      return "adf-high";
  }
  // A value outside the enumeration reads as "number".
  return "number";
}

}  // namespace host
