/*
 * Joins the drawer's rows, each a token with its group and label, to the simulator's variables,
 * and serves the joined list to the live code. The list is built once on first use. Every lookup,
 * range list and span reads that one list, so all of them keep the table's order. control_value
 * reads a control's current pilot value through its variable.
 */
#include "live/flight_controls.h"

#include <vector>

#include "frame/sim_vars.h"

namespace live {
namespace {

namespace var = gauge::var;

// A table row: the variable's token, the heading it is listed under, and its name there.
struct DrawerRow {
  std::uint32_t token;
  const char* group;
  const char* label;
};

// This order is the order of flight_controls(), of the panel message's controls and of
// flight_control_ranges(). It has 33 rows, and a token listed twice would be found only by its
// first row.
const DrawerRow kDrawer[] = {
    {.token = var::kAltimeterFeet, .group = "Flight", .label = "Altitude"},
    {.token = var::kBaroSetting, .group = "Flight", .label = "Barometer"},
    {.token = var::kIndicatedAirspeed, .group = "Flight", .label = "Airspeed"},
    {.token = var::kVerticalSpeed, .group = "Flight", .label = "Vertical speed"},
    {.token = var::kGyroHeading, .group = "Flight", .label = "Heading"},
    {.token = var::kCompassHeading, .group = "Flight", .label = "Compass"},
    {.token = var::kTurnRate, .group = "Flight", .label = "Rate of turn"},
    {.token = var::kTurnBall, .group = "Flight", .label = "Ball"},
    {.token = var::kEngineRpm, .group = "Engine", .label = "Engine speed"},
    {.token = var::kOilTemperature, .group = "Engine", .label = "Oil temperature"},
    {.token = var::kOilPressure, .group = "Engine", .label = "Oil pressure"},
    {.token = var::kFuelLeftMain, .group = "Engine", .label = "Fuel left"},
    {.token = var::kFuelRightMain, .group = "Engine", .label = "Fuel right"},
    {.token = var::kFuelPressure, .group = "Engine", .label = "Fuel pressure"},
    {.token = var::kSuction, .group = "Engine", .label = "Suction"},
    {.token = var::kAmmeter, .group = "Engine", .label = "Ammeter"},
    {.token = var::kOutsideAirTemp, .group = "Engine", .label = "Outside air"},
    {.token = var::kThrottleLever, .group = "Engine", .label = "Throttle"},
    {.token = var::kMixtureLever, .group = "Engine", .label = "Mixture"},
    {.token = var::kAdfBearing, .group = "Navigation", .label = "ADF bearing"},
    {.token = var::kVorCourse, .group = "Navigation", .label = "VOR course"},
    {.token = var::kVorDeviation, .group = "Navigation", .label = "VOR deviation"},
    {.token = var::kVorToFrom, .group = "Navigation", .label = "VOR to/from"},
    {.token = var::kCom1Active, .group = "Radios", .label = "COM 1"},
    {.token = var::kNav1Active, .group = "Radios", .label = "NAV 1"},
    {.token = var::kCom2Active, .group = "Radios", .label = "COM 2"},
    {.token = var::kCom2Standby, .group = "Radios", .label = "COM 2 standby"},
    {.token = var::kTransponderCode, .group = "Radios", .label = "Transponder"},
    {.token = var::kAdfFrequencyLow, .group = "Radios", .label = "ADF"},
    {.token = var::kClockHour, .group = "Clock and lights", .label = "Hour"},
    {.token = var::kClockMinute, .group = "Clock and lights", .label = "Minute"},
    {.token = var::kClockSecond, .group = "Clock and lights", .label = "Second"},
    {.token = var::kPanelLights, .group = "Clock and lights", .label = "Panel lights"},
};

// Each row joined with its variable; a row whose variable has no pilot unit
// would be a mistake of the tables, which the tests catch.
std::vector<FlightControl> joined() {
  std::vector<FlightControl> controls;
  for (const DrawerRow& row : kDrawer) {
    const host::Variable* v = host::variable(row.token);
    // Rows whose token has no variable, or whose variable has no pilot unit, are dropped. So every
    // control's variable is non-null and has a pilot unit.
    if (v && v->pilot) controls.push_back({row.token, row.group, row.label, v});
  }
  return controls;
}

const std::vector<FlightControl>& controls() {
  // Built on the first call, and C++ runs that initialisation once even when several threads call.
  // The vector is never changed afterwards, so spans and pointers into it stay valid for the whole
  // run.
  static const std::vector<FlightControl> kControls = joined();
  return kControls;
}

}  // namespace

std::span<const FlightControl> flight_controls() { return controls(); }

// A linear search over at most 33 controls. It gives nullptr for a token with no row or one
// dropped by joined().
const FlightControl* flight_control(std::uint32_t token) {
  for (const FlightControl& c : controls())
    if (c.token == token) return &c;
  return nullptr;
}

std::vector<VariableRange> flight_control_ranges() {
  std::vector<VariableRange> ranges;
  // One range per control, in drawer order, with the min and max of its pilot unit.
  for (const FlightControl& c : controls())
    ranges.push_back({c.token, c.pilot().min, c.pilot().max});
  return ranges;
}

double control_value(const host::Simulator& sim, const FlightControl& c) {
  // The variable pointer is never null here, as joined() keeps only rows that have one.
  return host::pilot_value(sim, *c.variable);
}

}  // namespace live
