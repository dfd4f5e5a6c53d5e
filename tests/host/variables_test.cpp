// The variable registry: its codecs at the ends of their ranges, the band
// edges and the ADF's split digits, and a pilot's values into the store and
// back for every variable a pilot sets.
#include "host/core/variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/sim_vars.h"

namespace {

namespace var = gauge::var;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(VariableRegistry, TokensAscendOnceAndIntegerVariablesHaveCodes) {
  std::uint32_t previous = 0;
  for (const host::Variable& v : host::variables()) {
    SCOPED_TRACE(v.token);
    EXPECT_GT(v.token, previous);
    previous = v.token;
    EXPECT_EQ(host::variable(v.token), &v);
    // The store hands integer variables to the gauges as integers: their
    // codec must say so, and only theirs.
    EXPECT_EQ(gauge::var::is_integer_variable(v.token), v.codec != host::Codec::kNumber);
    EXPECT_LE(v.min, v.max);
    if (v.pilot) {
      EXPECT_LT(v.pilot->min, v.pilot->max);
      EXPECT_GT(v.pilot->step, 0);
      EXPECT_NE(v.pilot->scale, 0);
    }
  }
  for (std::uint32_t token : gauge::var::kIntegerVariables) EXPECT_TRUE(host::variable(token));
  EXPECT_FALSE(host::variable(2));
  EXPECT_FALSE(host::variable(100000));
}

TEST(VariableRegistry, FrequencyCodesAtTheBandEdges) {
  const struct {
    double mhz;
    std::uint32_t nearest, channel;
  } cases[] = {
      {118.00, 0x1800, 0x1800},   // COM band, lowest
      {136.97, 0x3697, 0x3697},   // COM, highest the pilot sets
      {136.975, 0x3698, 0x3697},  // the last channel, as its display shows it
      {122.525, 0x2253, 0x2252},  // a quarter channel
      {108.00, 0x0800, 0x0800},   // NAV band, lowest
      {117.95, 0x1795, 0x1795},   // NAV, highest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mhz);
    EXPECT_EQ(host::frequency_code_nearest(c.mhz), c.nearest);
    EXPECT_EQ(host::channel_code(c.mhz), c.channel);
  }
  // Round trips: the display's hundredths, and the channel's frequency.
  for (std::uint32_t code : {0x1800u, 0x3697u, 0x0800u, 0x1795u, 0x2250u, 0x2252u, 0x2257u}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(host::frequency_code_nearest(host::shown_mhz(code)), code);
    EXPECT_EQ(host::channel_code(host::channel_mhz(code)), code);
  }
  EXPECT_DOUBLE_EQ(host::shown_mhz(0x2252), 122.52);
  EXPECT_DOUBLE_EQ(host::channel_mhz(0x2252), 122.525);
  EXPECT_DOUBLE_EQ(host::channel_mhz(0x2257), 122.575);
  EXPECT_DOUBLE_EQ(host::channel_mhz(0x2250), 122.50);
  // FlightGear's values beyond the codes are held within them.
  EXPECT_EQ(host::channel_code(99), 0x0000u);
  EXPECT_EQ(host::channel_code(250), 0x9999u);
  EXPECT_EQ(host::channel_code(kNaN), 0x0000u);
  // A digit above 9 reads as 9; bits above the four digits are ignored.
  EXPECT_DOUBLE_EQ(host::shown_mhz(0x22AF), 122.99);
  EXPECT_DOUBLE_EQ(host::shown_mhz(0x12250), 122.50);
}

TEST(VariableRegistry, TransponderCodes) {
  const struct {
    double number;
    std::uint32_t code;
  } cases[] = {{0, 0x0000},  {7777, 0x7777}, {1200, 0x1200}, {7700, 0x7700},
               {-5, 0x0000}, {9999, 0x7777}, {kNaN, 0x0000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(host::squawk_code(c.number), c.code);
  }
  EXPECT_EQ(host::squawk_number(0x7777), 7777);
  EXPECT_EQ(host::squawk_number(0x0012), 12);
  EXPECT_EQ(host::squawk_number(0xFFFF), 9999);
}

TEST(VariableRegistry, AdfThousandsAndTenthsGoToTheHighCode) {
  const struct {
    long long tenths_khz;
    std::uint32_t low, high;
  } cases[] = {
      {1000, 0x100, 0x000},                          // 100.0 kHz, the pilot's lowest
      {17999, 0x799, 0x109},                         // 1799.9 kHz, the highest
      {3500, 0x350, 0x000},                          // below 1000 kHz the thousands are 0
      {12345, 0x234, 0x105}, {10000, 0x000, 0x100},  // 1000.0: only the thousands
      {99999, 0x999, 0x909},                         // the codes' highest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenths_khz);
    const host::AdfCodes codes = host::adf_codes(c.tenths_khz);
    EXPECT_EQ(codes.low, c.low);
    EXPECT_EQ(codes.high, c.high);
    EXPECT_DOUBLE_EQ(host::adf_khz(codes), static_cast<double>(c.tenths_khz) / 10);
  }
  const host::AdfCodes fg = host::adf_codes_of_khz(1350.5);
  EXPECT_EQ(fg.low, 0x350u);
  EXPECT_EQ(fg.high, 0x105u);
  EXPECT_EQ(host::adf_codes_of_khz(-3).low, 0u);
  EXPECT_EQ(host::adf_codes_of_khz(1e9).high, 0x909u);
  EXPECT_EQ(host::adf_codes_of_khz(kNaN).high, 0u);
  // A tenths digit above 9 reads as 9.
  EXPECT_DOUBLE_EQ(host::adf_khz({0x350, 0x10F}), 1350.9);
}

// Every variable a pilot sets, at both ends of its range: the store holds the
// value in its own unit, and reads back what the pilot set.
TEST(VariableRegistry, PilotValuesRoundTripAtTheirRangeEnds) {
  for (const host::Variable& v : host::variables()) {
    if (!v.pilot) continue;
    for (double pilot : {v.pilot->min, v.pilot->max}) {
      SCOPED_TRACE(std::to_string(v.token) + " at " + std::to_string(pilot));
      host::Simulator sim;
      ASSERT_FALSE(host::set_pilot_value(sim, v, pilot));
      EXPECT_NEAR(host::pilot_value(sim, v), pilot, 1e-9 * std::max(1.0, std::abs(pilot)));
    }
  }
}

TEST(VariableRegistry, PilotValuesOutOfRangeChangeNothing) {
  for (const host::Variable& v : host::variables()) {
    if (!v.pilot) continue;
    SCOPED_TRACE(v.token);
    host::Simulator sim;
    ASSERT_FALSE(host::set_pilot_value(sim, v, v.pilot->min));
    const auto before = sim.variables();
    for (double bad : {v.pilot->min - v.pilot->step, v.pilot->max + v.pilot->step, kNaN,
                       std::numeric_limits<double>::infinity()})
      EXPECT_TRUE(host::set_pilot_value(sim, v, bad)) << bad;
    EXPECT_EQ(sim.variables(), before);
  }
  // A squawk digit above 7, and a variable no pilot sets.
  host::Simulator sim;
  EXPECT_TRUE(host::set_pilot_value(sim, *host::variable(var::kTransponderCode), 1280));
  EXPECT_TRUE(host::set_pilot_value(sim, *host::variable(var::kMagnetoKey), 1));
  EXPECT_TRUE(sim.variables().empty());
}

TEST(VariableRegistry, PilotUnitsConvertToTheHeldUnits) {
  const struct {
    std::uint32_t token;
    double pilot, held;
  } cases[] = {
      {var::kVerticalSpeed, 769, 1000},    // 0.769 ft/min a unit
      {var::kOilTemperature, 32, 491.67},  // Rankine
      {var::kOilPressure, 1, 144},         // pounds per square foot
      {var::kFuelPressure, 1, 1440},
      {var::kOutsideAirTemp, 32, 0},  // Fahrenheit to a 256th of a degree Celsius
      {var::kOutsideAirTemp, -40, -72 / (1.8 * 256)},
      {var::kTurnRate, -1, -546},  // standard rate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    host::Simulator sim;
    ASSERT_FALSE(host::set_pilot_value(sim, *host::variable(c.token), c.pilot));
    EXPECT_NEAR(sim.get(c.token), c.held, 1e-9);
  }
  // Which variables a pilot's value reads: the ADF's two.
  const host::Variable& adf = *host::variable(var::kAdfFrequencyLow);
  EXPECT_TRUE(host::pilot_reads(adf, var::kAdfFrequencyHigh));
  EXPECT_FALSE(host::pilot_reads(adf, var::kAdfThird));
  EXPECT_FALSE(host::pilot_reads(*host::variable(var::kCom1Active), var::kCom2Active));
}

}  // namespace
