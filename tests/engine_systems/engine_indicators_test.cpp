// The engine indicators' conversions and limits, through the host: set the
// variable, update the gauge, read what the needle or card is given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

class EngineIndicators : public HostTest {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Reading {
  const char* module;
  const char* gauge;
  std::size_t element;  // tree order
  std::uint32_t token;
  double value;
  double expected;
};

// A limit passes unchanged, beyond it the limit holds, and a value that
// compares as unordered gives the lower limit.
const Reading kNeedleReadings[] = {
    // oil temperature: degrees Rankine to Fahrenheit, 75 to 260
    {"EngineSwitches", "EngineL", 1, 416, 459.67, 75},
    {"EngineSwitches", "EngineL", 1, 416, 600, 600 - 459.67},
    {"EngineSwitches", "EngineL", 1, 416, 75 + 459.67, 75 + 459.67 - 459.67},
    {"EngineSwitches", "EngineL", 1, 416, 1000, 260},
    {"EngineSwitches", "EngineL", 1, 416, kInf, 260},
    {"EngineSwitches", "EngineL", 1, 416, -kInf, 75},
    {"EngineSwitches", "EngineL", 1, 416, kNaN, 75},
    // oil pressure: pounds per square foot to per square inch, 25 to 90
    {"EngineSwitches", "EngineL", 2, 418, 144 * 60, 60},
    {"EngineSwitches", "EngineL", 2, 418, 144 * 90, 90},
    {"EngineSwitches", "EngineL", 2, 418, 144 * 90 + 1, 90},
    {"EngineSwitches", "EngineL", 2, 418, 0, 25},
    {"EngineSwitches", "EngineL", 2, 418, kNaN, 25},
    // fuel quantities: 0 to 30, beyond the F mark at 25
    {"EngineSwitches", "EngineR", 1, 304, 27, 27},
    {"EngineSwitches", "EngineR", 1, 304, 31, 30},
    {"EngineSwitches", "EngineR", 1, 304, -1, 0},
    {"EngineSwitches", "EngineR", 1, 304, -0.0, 0},
    {"EngineSwitches", "EngineR", 1, 304, kNaN, 0},
    {"EngineSwitches", "EngineR", 3, 303, 30, 30},
    {"EngineSwitches", "EngineR", 3, 303, 1e300, 30},
    {"EngineSwitches", "EngineR", 3, 303, kNaN, 0},
    // fuel pressure: v / 1440, 0 to 10
    {"EngineSwitches", "EngineR", 2, 425, 7200, 5},
    {"EngineSwitches", "EngineR", 2, 425, 14400, 10},
    {"EngineSwitches", "EngineR", 2, 425, 20000, 10},
    {"EngineSwitches", "EngineR", 2, 425, -1, 0},
    {"EngineSwitches", "EngineR", 2, 425, kNaN, 0},
    // outside air: v * 256 * 1.8 + 32 degrees Fahrenheit, -60 to 160
    {"EngineSwitches", "TempAir", 1, 350, 0, 32},
    {"EngineSwitches", "TempAir", 1, 350, 0.1, 0.1 * 256 * 1.8 + 32},
    {"EngineSwitches", "TempAir", 1, 350, 1, 160},
    {"EngineSwitches", "TempAir", 1, 350, -1, -60},
    {"EngineSwitches", "TempAir", 1, 350, kNaN, -60},
    // ammeter: 0 to 60
    {"EngineSwitches", "Amps", 1, 750, 75, 60},
    {"EngineSwitches", "Amps", 1, 750, 60, 60},
    {"EngineSwitches", "Amps", 1, 750, -5, 0},
    {"EngineSwitches", "Amps", 1, 750, kNaN, 0},
    // suction: 2 to 8
    {"SystemsPanel", "Succion", 1, 353, 0, 2},
    {"SystemsPanel", "Succion", 1, 353, 5, 5},
    {"SystemsPanel", "Succion", 1, 353, 9, 8},
    {"SystemsPanel", "Succion", 1, 353, -kInf, 2},
    {"SystemsPanel", "Succion", 1, 353, kNaN, 2},
};

TEST_F(EngineIndicators, NeedlesConvertAndHoldTheirLimits) {
  for (const Reading& r : kNeedleReadings) {
    SCOPED_TRACE(std::string(r.gauge) + " value " + std::to_string(r.value));
    host::GaugeInstance& g = place(r.module, r.gauge);
    host.sim().set(r.token, r.value);
    host.update(g);
    EXPECT_DOUBLE_EQ(g.element(r.element).value, r.expected);
    host.remove_gauge(g);
  }
}

TEST_F(EngineIndicators, CompassCardShowsItsLeftEndOutsideTheCircle) {
  const struct {
    double heading_deg, card;
  } cases[] = {{0, 360},  {90, 270}, {360, 0},   {361, 0},   {-1, 0},     {359.5, 0.5},
               {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {1e300, 0}, {-1e300, 0}, {-0.0, 360}};
  host::GaugeInstance& g = place("EngineSwitches", "Wiskey");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading_deg);
    host.sim().set(83, c.heading_deg);
    host.update(g);
    EXPECT_DOUBLE_EQ(g.element(1).x, c.card);
    EXPECT_EQ(g.element(1).y, 1);  // the card never moves vertically
  }
}

TEST_F(EngineIndicators, IndicatorsCallNoHostService) {
  for (const char* name : {"EngineL", "EngineR", "TempAir", "Amps", "Wiskey"}) {
    host::GaugeInstance& g = place("EngineSwitches", name);
    host_log.clear();
    host.frame();
    EXPECT_TRUE(host_log.calls().empty()) << name;
    EXPECT_TRUE(host_log.events().empty()) << name;
    host.remove_gauge(g);
  }
}

}  // namespace
