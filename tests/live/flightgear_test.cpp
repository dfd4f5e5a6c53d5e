// The FlightGear link: packets become the variables the gauges read, bad
// packets are dropped and counted, and the panel's events become property
// changes sent back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "host/core/simulator.h"
#include "host/core/variables.h"
#include "host/panel/panel.h"
#include "host/panel/panel_files.h"
#include "links/flightgear_link.h"
#include "links/flightgear_table.h"
#include "live/live_panel.h"
#include "store_commands.h"

namespace {

namespace fg = links::flightgear;
namespace var = gauge::var;
namespace ev = gauge::event;

// A record of a C172 in cruise, in FlightGear's units.
fg::Values cruise() {
  // The braces zero every property first, so any property not set here (the starter, fuel pump,
  // primer, gyro offset, lights and the rest) reads as 0 in every test that starts from this
  // record.
  fg::Values v{};
  v[fg::kAltitudeFt] = 4512.3;
  v[fg::kBaroSettingInHg] = 29.92;
  v[fg::kAirspeedKt] = 104.6;
  v[fg::kVerticalSpeedFpm] = -76.9;
  v[fg::kGyroHeadingDeg] = 91.5;
  v[fg::kCompassHeadingDeg] = 92;
  v[fg::kTurnRateStdRate] = 0.5;
  v[fg::kSlipSkid] = -0.5;
  v[fg::kEngineRpm] = 2310;
  v[fg::kOilTemperatureDegF] = 185;
  v[fg::kOilPressurePsi] = 60;
  v[fg::kFuelLeftGal] = 19;
  v[fg::kFuelRightGal] = 18;
  v[fg::kFuelPressurePsi] = 5;
  v[fg::kSuctionInHg] = 5;
  v[fg::kAmmeterAmps] = 4;
  v[fg::kOutsideAirDegC] = 5.6;
  // 49335.5 s is 13:42:15.5; the gauge test expects hour 1, minute 42 and second 15, so the hour
  // is read on a twelve-hour dial and the half second is dropped.
  v[fg::kClockSeconds] = 13 * 3600 + 42 * 60 + 15.5;
  v[fg::kCom1Mhz] = 122.525;
  v[fg::kCom2Mhz] = 136.975;
  v[fg::kCom2StandbyMhz] = 118;
  v[fg::kNav1Mhz] = 110.3;
  v[fg::kAdfKhz] = 1350.5;
  v[fg::kTransponderCode] = 1200;
  v[fg::kVorCourseDeg] = 90;
  v[fg::kVorDeflectionNorm] = 0.2;
  v[fg::kVorFrom] = 1;
  v[fg::kAdfBearingDeg] = 35;
  v[fg::kMarkerOuter] = 1;
  v[fg::kMarkerMiddle] = 1;
  v[fg::kMasterBattery] = 1;
  v[fg::kMasterAlternator] = 1;
  v[fg::kAvionicsMaster] = 1;
  v[fg::kMagnetos] = 3;
  v[fg::kThrottleNorm] = 0.75;
  v[fg::kMixtureNorm] = 1;
  v[fg::kFlapsNorm] = 1.0 / 3;
  v[fg::kElevatorTrimNorm] = 0.1;
  v[fg::kLeftTankSelected] = 1;
  v[fg::kRightTankSelected] = 1;
  v[fg::kTurnIndicatorVolts] = 28;
  v[fg::kTurnIndicatorServiceable] = 1;
  v[fg::kEngineRunning] = 1;
  return v;
}

// Builds one text packet: the simulation time to three decimals, then each value in table order
// after a comma, ending in a newline. %.17g keeps enough digits for every double to read back
// exactly.
std::string packet_text(double sim_time_s, const fg::Values& v) {
  std::string s;
  char field[40];
  std::snprintf(field, sizeof field, "%.3f", sim_time_s);
  s += field;
  for (double x : v) {
    std::snprintf(field, sizeof field, ",%.17g", x);
    s += field;
  }
  return s + "\n";
}

// Each row's id must equal its index, so a Property can be used directly as an index into Values
// and into this table.
TEST(FlightGearTable, RowsStandInTheirPlaces) {
  const auto rows = fg::properties();
  ASSERT_EQ(rows.size(), fg::kPropertyCount);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, i) << rows[i].path;
}

// The protocol files shipped for FlightGear are the table's; scripts/record-golden.sh
// writes them anew.
TEST(FlightGearTable, ShippedProtocolFilesAreTheTables) {
  const struct {
    const char* file;
    std::string text;
  } files[] = {{"panel-out.xml", fg::output_protocol_xml()},
               {"panel-in.xml", fg::input_protocol_xml()}};
  // With PANEL_GOLDEN_RECORD set to exactly "1", each file is rewritten before it is read back, so
  // the comparison then passes. Binary mode keeps line endings unchanged on both platforms.
  const char* record = std::getenv("PANEL_GOLDEN_RECORD");
  for (const auto& f : files) {
    const std::string path = std::string(PANEL_FLIGHTGEAR_DIR) + "/" + f.file;
    if (record && std::string(record) == "1") std::ofstream(path, std::ios::binary) << f.text;
    std::ifstream in(path, std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), f.text) << path << " differs; write it with scripts/record-golden.sh";
  }
}

// The second argument of receive is the bench's clock in seconds, separate from the simulation
// time written into the packet.
TEST(FlightGearLink, PacketBecomesTheGaugesVariables) {
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  link.receive(packet_text(12.5, cruise()), 1.0);
  EXPECT_EQ(link.counts().accepted, 1);

  const struct {
    std::uint32_t token;
    double expected;
    double tolerance;
  } cases[] = {
      {var::kAltimeterFeet, 4512.3, 1e-3},
      {var::kBaroSetting, 29.92, 1e-6},
      {var::kIndicatedAirspeed, 104.6, 1e-6},
      {var::kVerticalSpeed, -100, 1e-6},  // units of 0.769 ft/min
      {var::kGyroHeading, 91.5, 1e-6},
      {var::kCompassHeading, 92, 1e-6},
      {var::kTurnRate, 273, 1e-6},                // 546 at standard rate
      {var::kTurnBall, -0.5 / 1.62 * 127, 1e-6},  // the tube's end at 1.62
      {var::kEngineRpm, 2310, 1e-6},
      {var::kOilTemperature, 185 + 459.67, 1e-6},  // Rankine
      {var::kOilPressure, 60 * 144, 1e-6},         // pounds per square foot
      {var::kFuelLeftMain, 19, 1e-6},
      {var::kFuelRightMain, 18, 1e-6},
      {var::kFuelPressure, 5 * 1440, 1e-6},  // the dial reads psi
      {var::kOutsideAirTemp, 5.6 / 256, 1e-9},
      {var::kClockHour, 1, 0},
      {var::kClockMinute, 42, 0},
      {var::kClockSecond, 15, 0},
      {var::kCom1Active, 0x2252, 0},
      {var::kCom2Active, 0x3697, 0},
      {var::kCom2Standby, 0x1800, 0},
      {var::kNav1Active, 0x1030, 0},
      {var::kAdfFrequencyLow, 0x350, 0},
      {var::kAdfFrequencyHigh, 0x105, 0},
      {var::kTransponderCode, 0x1200, 0},
      {var::kVorCourse, 90, 0},
      {var::kVorDeviation, 0.2, 1e-6},
      {var::kVorToFrom, 2, 0},
      {var::kAdfBearing, 35, 0},
      {var::kMarkerBeacon, 2, 0},  // the middle marker's lamp over the outer's
      {var::kMasterBattery, 1, 0},
      {var::kAvionicsMaster, 1, 0},
      {var::kMagnetoKey, 3, 0},
      {var::kThrottleLever, 0.75 * 16383, 1e-3},
      {var::kMixtureLever, 16383, 1e-3},
      {var::kFlapLever, 16384.0 / 3, 1e-2},
      {var::kPitchTrim, 0.03, 1e-6},
      {var::kFuelSelector, 2, 0},  // both tanks: the selector's second left position
  };
  // A tolerance of 0 asks for exact equality. The coded frequencies drop the leading 1 and the
  // last digit, so 122.525 becomes 0x2252. -76.9 ft/min divided by 0.769 gives -100, and the half
  // standard rate gives 273.
  for (const auto& c : cases)
    EXPECT_NEAR(sim.get(c.token), c.expected, c.tolerance) << "token " << c.token;

  // The starter turns the key to START whatever the magnetos say; one tank
  // alone is that tank on the selector.
  fg::Values starting = cruise();
  // The magnetos stay at 3 from cruise(), yet the key must read 4. Clearing the left tank leaves
  // the right alone, which the selector shows as 3 where both tanks gave 2.
  starting[fg::kStarter] = 1;
  starting[fg::kLeftTankSelected] = 0;
  link.receive(packet_text(12.6, starting), 1.05);
  EXPECT_EQ(sim.get(var::kMagnetoKey), 4);
  EXPECT_EQ(sim.get(var::kFuelSelector), 3);
}

// The turn coordinator's flag is covered while its gyro has power and works;
// FlightGear's C172 has no fuel pressure, so the dial reads the engine's
// normal pressure while a pump turns.
TEST(FlightGearLink, FlagAndFuelPressureFollowPowerAndPumps) {
  // Each case builds a fresh simulator and link, so no case sees a flag left over from the one
  // before. 24 V still covers the flag, 5 V does not, and a gyro reported unserviceable shows the
  // flag even at 28 V.
  const struct {
    const char* what;
    double volts, serviceable;
    double flag;
  } flags[] = {
      {"powered and serviceable", 28, 1, 0},
      {"on the battery alone", 24, 1, 0},
      {"no power", 0, 1, 1},
      {"a dying battery", 5, 1, 1},
      {"failed", 28, 0, 1},
  };
  for (const auto& c : flags) {
    SCOPED_TRACE(c.what);
    host::Simulator sim;
    std::ostringstream log;
    fg::Link link(sim, test_support::into_store(sim), log);
    fg::Values v = cruise();
    v[fg::kTurnIndicatorVolts] = c.volts;
    v[fg::kTurnIndicatorServiceable] = c.serviceable;
    link.receive(packet_text(10, v), 1.0);
    EXPECT_EQ(sim.get(var::kTurnFlag), c.flag);
  }

  // A nonzero pressure from FlightGear passes through unchanged. At zero, the dial shows 5 psi
  // while the engine runs or the pump has battery power, and 0 otherwise. The expected value is
  // scaled as the link does: 5 psi gives 7200 with the factor of 1440 used above.
  const struct {
    const char* what;
    double fuel_psi, running, pump, battery;
    double dial_psi;
  } fuel[] = {
      {"FlightGear's own pressure", 4.2, 1, 0, 1, 4.2},
      {"engine running", 0, 1, 0, 1, 5},
      {"electric pump", 0, 0, 1, 1, 5},
      {"pump switched on without power", 0, 0, 1, 0, 0},
      {"engine stopped", 0, 0, 0, 1, 0},
  };
  for (const auto& c : fuel) {
    SCOPED_TRACE(c.what);
    host::Simulator sim;
    std::ostringstream log;
    fg::Link link(sim, test_support::into_store(sim), log);
    fg::Values v = cruise();
    v[fg::kFuelPressurePsi] = c.fuel_psi;
    v[fg::kEngineRunning] = c.running;
    v[fg::kFuelPump] = c.pump;
    v[fg::kMasterBattery] = c.battery;
    link.receive(packet_text(10, v), 1.0);
    EXPECT_NEAR(sim.get(var::kFuelPressure), c.dial_psi * host::units::kFuelPressurePerPsi, 1e-9);
  }
}

TEST(FlightGearLink, BadPacketsAreDroppedAndCounted) {
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  link.receive(packet_text(10, cruise()), 1.0);
  ASSERT_EQ(link.counts().accepted, 1);

  // The altitude moves to 4600 so that any bad packet that got through would show on the
  // altimeter. Its text ",4600," occurs once, right after the time.
  fg::Values climbing = cruise();
  climbing[fg::kAltitudeFt] = 4600;
  std::string with_nan = packet_text(10.1, climbing);
  // Five characters, ",4600", are replaced, and the trailing comma is kept, so only the one field
  // is spoiled. The same applies to the inf, empty and hex variants below.
  with_nan.replace(with_nan.find(",4600,"), 5, ",nan");
  std::string with_inf = packet_text(10.1, climbing);
  with_inf.replace(with_inf.find(",4600,"), 5, ",inf");
  std::string short_packet = packet_text(10.1, climbing);
  // Cutting at the last comma removes both the final field and the newline.
  short_packet.resize(short_packet.rfind(','));
  // The extra field comes after the newline, so the packet has one field more than the table.
  const std::string long_packet = packet_text(10.1, climbing) + ",1";
  std::string empty_field = packet_text(10.1, climbing);
  empty_field.replace(empty_field.find(",4600,"), 5, ",");
  std::string hex_field = packet_text(10.1, climbing);
  // 0x11F8 is 4600 written in hex, so this packet carries the right value in a form the link must
  // refuse.
  hex_field.replace(hex_field.find(",4600,"), 5, ",0x11F8");
  // Finite, but far past any reading: a unit conversion would make it infinite.
  fg::Values huge = climbing;
  huge[fg::kFuelPressurePsi] = 1e308;
  const std::string huge_field = packet_text(10.1, huge);
  const std::string bad[] = {
      with_nan,
      with_inf,
      short_packet,
      long_packet,
      empty_field,
      hex_field,
      huge_field,
      "",
      "\n",
      "GET / HTTP/1.1\r\n",
      std::string(40, '\xff'),
      std::string(fg::kMaxPacketBytes + 1, '1'),
      std::string(5000, ','),
  };
  // Every entry must count as malformed: the count must equal the array's size, while accepted
  // stays at 1 and the altimeter keeps the first packet's value.
  for (const std::string& b : bad) link.receive(b, 1.05);
  EXPECT_EQ(link.counts().malformed, static_cast<long long>(std::size(bad)));
  EXPECT_EQ(link.counts().accepted, 1);
  EXPECT_DOUBLE_EQ(sim.get(var::kAltimeterFeet), 4512.3);

  // A packet older than the last, or from the loading screen, changes nothing.
  link.receive(packet_text(9.9, climbing), 1.1);
  link.receive(packet_text(0, climbing), 1.1);
  EXPECT_EQ(link.counts().stale, 1);
  EXPECT_EQ(link.counts().loading, 1);
  EXPECT_DOUBLE_EQ(sim.get(var::kAltimeterFeet), 4512.3);
  EXPECT_NE(log.str().find("dropped"), std::string::npos);
  // At 1.1 s the rate reads 0 packets/s even though one packet came at 1.0 s. The dropped count is
  // one more than the malformed packets.
  EXPECT_EQ(link.status(1.1), "FlightGear: 0 packets/s, simulation time 10 s; " +
                                  std::to_string(std::size(bad) + 1) + " bad packets dropped");

  // 10.1 s is still newer than the last accepted 10 s, because none of the dropped packets moved
  // the link's last time forward.
  link.receive(packet_text(10.1, climbing), 1.15);
  EXPECT_DOUBLE_EQ(sim.get(var::kAltimeterFeet), 4600);
}

TEST(FlightGearLink, StoppedStreamKeepsTheLastValuesAndSaysSo) {
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  EXPECT_EQ(link.status(0), "FlightGear: waiting for data");
  // Forty packets at bench times 0.05 to 2.0 s carry simulation times 10.05 to 12.0 s. That gives
  // the 20 packets/s and the 12 s in the status at 2.0.
  for (int i = 1; i <= 40; ++i) link.receive(packet_text(10 + i * 0.05, cruise()), i * 0.05);
  EXPECT_TRUE(link.receiving(2.0));
  EXPECT_EQ(link.status(2.0), "FlightGear: 20 packets/s, simulation time 12 s");
  // At 5.0 s the last packet is 3 s old. The link reports that it is no longer receiving but keeps
  // the gauges' values.
  EXPECT_FALSE(link.receiving(5.0));
  EXPECT_EQ(link.status(5.0), "FlightGear: no data for 3 s; the gauges hold their last values");
  EXPECT_DOUBLE_EQ(sim.get(var::kAltimeterFeet), 4512.3);

  // FlightGear started again: its time begins anew.
  fg::Values restarted = cruise();
  restarted[fg::kAltitudeFt] = 0;
  // Simulation time 1 s is far behind 12 s, yet after the gap the packet is taken and the
  // altimeter drops to 0 instead of the packet being counted stale.
  link.receive(packet_text(1, restarted), 10.0);
  EXPECT_EQ(sim.get(var::kAltimeterFeet), 0);
}

// Each event of the panel, carried out by the bench's simulator, changes the
// property FlightGear holds for it; the input line carries the new value.
TEST(FlightGearLink, EventsBecomePropertyChanges) {
  struct Case {
    std::uint32_t event;
    std::uint32_t value;
    fg::Property property;
    double before;
    double after;
  };
  // Whole-megahertz steps wrap across the band: 136.975 goes up to 118.975, and 118 goes down to
  // 135. Fraction steps wrap within the same megahertz. Transponder digits run 0 to 7, so 1700
  // goes to 1000. The throttle moves 256 of 16383 per step.
  const Case cases[] = {
      {ev::kCom1WholeUp, 0, fg::kCom1Mhz, 122.525, 123.525},
      {ev::kCom1WholeUp, 0, fg::kCom1Mhz, 136.975, 118.975},  // band wrap up
      {ev::kCom1WholeDown, 0, fg::kCom1Mhz, 118.0, 135.0},    // and down
      {ev::kCom1FractUp, 0, fg::kCom1Mhz, 122.5, 122.525},
      {ev::kCom1FractUp, 0, fg::kCom1Mhz, 122.975, 122.0},  // within the megahertz
      {ev::kCom1FractDown, 0, fg::kCom1Mhz, 122.0, 122.975},
      {ev::kNav1WholeUp, 0, fg::kNav1Mhz, 117.95, 108.95},
      {ev::kNav1WholeDown, 0, fg::kNav1Mhz, 108.0, 117.0},
      {ev::kNav1FractUp, 0, fg::kNav1Mhz, 110.95, 110.975},
      {ev::kNav1FractUp, 0, fg::kNav1Mhz, 110.975, 110.0},
      {ev::kNav1FractDown, 0, fg::kNav1Mhz, 110.3, 110.275},
      {ev::kCom2StandbySet, 0x2475, fg::kCom2StandbyMhz, 118.0, 124.75},
      {ev::kCom2Swap, 0, fg::kCom2Mhz, 136.975, 118.0},
      {ev::kCom2Swap, 0, fg::kCom2StandbyMhz, 118.0, 136.975},
      {ev::kTransponderDigit1Up, 0, fg::kTransponderCode, 1200, 2200},
      {ev::kTransponderDigit2Up, 0, fg::kTransponderCode, 1700, 1000},  // octal digits
      {ev::kTransponderDigit4Up, 0, fg::kTransponderCode, 1200, 1201},
      {ev::kAdfHundredsUp, 0, fg::kAdfKhz, 350, 450},
      {ev::kAdfUnitsUp, 0, fg::kAdfKhz, 359, 350},
      {ev::kAdfTenths, 0, fg::kAdfKhz, 1350.5, 1350.6},
      {ev::kBaroIncrease, 0, fg::kBaroSettingInHg, 29.92, 29.93},
      {ev::kBaroDecrease, 0, fg::kBaroSettingInHg, 28.1, 28.1},  // at the scale's end
      {ev::kGyroHeadingIncrease, 0, fg::kGyroOffsetDeg, 0, 1},
      {ev::kGyroHeadingDecrease, 0, fg::kGyroOffsetDeg, 0, -1},
      {ev::kVorCourseIncrease, 0, fg::kVorCourseDeg, 359, 0},
      {ev::kAdfCardDecrease, 0, fg::kAdfCardDeg, 0, 359},
      {ev::kThrottleIncrease, 0, fg::kThrottleNorm, 0, 256.0 / 16383},
      {ev::kThrottleDecrease, 0, fg::kThrottleNorm, 1, 1 - 256.0 / 16383},
      {ev::kMixtureDecrease, 0, fg::kMixtureNorm, 1, 1 - 256.0 / 16383},
      {ev::kFlapsUpperHalf, 0, fg::kFlapsNorm, 1.0 / 3, 2.0 / 3},
      {ev::kFlapsLowerHalf, 0, fg::kFlapsNorm, 0, 0},
      {ev::kPitchTrimUpperHalf, 0, fg::kElevatorTrimNorm, 0, -1.0 / 30},
      {ev::kMagnetoTowardsStart, 0, fg::kStarter, 0, 1},
      {ev::kMagnetoTowardsOff, 0, fg::kMagnetos, 3, 2},
      {ev::kBatteryMasterToggle, 0, fg::kMasterBattery, 1, 0},
      {ev::kAlternatorToggle, 0, fg::kMasterAlternator, 0, 1},
      {ev::kAvionicsMaster, 0, fg::kAvionicsMaster, 1, 0},  // set from code
      {ev::kPanelLightsToggle, 0, fg::kPanelLightsNorm, 0, 1},
      {ev::kLandingLightToggle, 0, fg::kLandingLights, 0, 1},
      {ev::kBeaconLightToggle, 0, fg::kBeacon, 1, 0},
      {ev::kFuelPumpToggle, 0, fg::kFuelPump, 0, 1},
      {ev::kCarbHeatToggle, 0, fg::kCarbHeat, 0, 1},
      {ev::kPrimeEngine, 0, fg::kPrimer, 2, 3},
      {ev::kFuelSelectorLeft, 0, fg::kRightTankSelected, 1, 0},
      {ev::kFuelSelectorRight, 0, fg::kRightTankSelected, 0, 1},
      {ev::kFuelSelectorOff, 0, fg::kLeftTankSelected, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event 0x" << std::hex << c.event << " from " << c.before);
    host::Simulator sim;
    std::ostringstream log;
    fg::Link link(sim, test_support::into_store(sim), log);
    fg::Values v = cruise();
    v[c.property] = c.before;
    if (c.property == fg::kStarter) v[fg::kMagnetos] = 3;
    // The packet sets the value the event starts from. apply_event then changes the bench
    // simulator, and events turns what was sent into one input line.
    link.receive(packet_text(10, v), 1.0);
    ASSERT_TRUE(sim.apply_event(c.event, c.value));
    const auto line = link.events(std::vector<host::SentEvent>{{c.event, c.value, false}}, 1.0);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(link.record()[c.property], c.after, 1e-9);
    // The line carries one comma-separated field for each property marked as input, so it has one
    // comma fewer than that count.
    EXPECT_EQ(std::count(line->begin(), line->end(), ','),
              static_cast<long>(std::count_if(fg::properties().begin(), fg::properties().end(),
                                              [](const fg::PropertyRow& r) { return r.input; })) -
                  1);

    // Until FlightGear's output shows the change, its older value does not
    // undo it; after the hold, FlightGear's value stands.
    link.receive(packet_text(10.05, v), 1.1);
    EXPECT_NEAR(link.record()[c.property], c.after, 1e-9);
    link.receive(packet_text(10.1, v), 1.0 + fg::kHoldSeconds + 0.1);
    EXPECT_NEAR(link.record()[c.property], c.before, 1e-9);
  }
}

TEST(FlightGearLink, InputLineCarriesTheNewFrequency) {
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  link.receive(packet_text(10, cruise()), 1.0);
  sim.apply_event(ev::kCom1WholeUp, 0);
  const auto line = link.events(std::vector<host::SentEvent>{{ev::kCom1WholeUp, 0, false}}, 1.0);
  ASSERT_TRUE(line);
  // 122.525 plus one megahertz is written with four decimals. The surrounding commas show the
  // field is neither the first nor the last on the line.
  EXPECT_NE(line->find(",123.5250,"), std::string::npos) << *line;
  EXPECT_EQ(line->back(), '\n');
}

TEST(FlightGearLink, EventsWithoutPropertyStayLocalAndAreLoggedOnce) {
  host::Simulator sim;
  std::ostringstream log;
  fg::Link link(sim, test_support::into_store(sim), log);
  link.receive(packet_text(10, cruise()), 1.0);
  const std::vector<host::SentEvent> local = {{ev::kAudioSelectCom2, 0, false},
                                              {ev::kAudioSelectCom2, 0, false},
                                              {ev::kClockKnobRight, 0, false}};
  // No listed event has a property, so neither call returns a line. The repeated event is logged
  // only once across both calls, and the other event is logged as well.
  EXPECT_FALSE(link.events(local, 1.0));
  EXPECT_FALSE(link.events(local, 1.1));
  const std::string text = log.str();
  const auto first = text.find("event 0x103A0");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("event 0x103A0", first + 1), std::string::npos) << text;
  EXPECT_NE(text.find("event 0x1007A"), std::string::npos) << text;

  // Before FlightGear has said anything, nothing goes back: a whole input
  // line of zeros would stop its engine.
  host::Simulator fresh;
  // The fresh link shares the log stream but has never received a packet, so it has no record to
  // send.
  fg::Link waiting(fresh, test_support::into_store(fresh), log);
  fresh.apply_event(ev::kCom1WholeUp, 0);
  EXPECT_FALSE(waiting.events(std::vector<host::SentEvent>{{ev::kCom1WholeUp, 0, false}}, 1.0));
}

// A take-off of FlightGear's C172 from PHNL (engine start, take-off roll at
// full throttle, autopilot climb, a turn from 080 towards 200 from 300 ft),
// recorded on this machine: replayed into the live panel frame by frame, the
// gauges' variables read what FlightGear said within each instrument's
// resolution.
TEST(FlightGearReplay, RecordedFlightReachesTheGauges) {
  // The recording holds one packet text per line. Bench time advances 0.1 s per line, and each
  // packet goes to the link before the live panel draws its frame.
  std::ifstream in(std::string(PANEL_FIXTURE_DIR) + "/flightgear/turn.csv");
  ASSERT_TRUE(in) << "fixture missing";
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  live::LivePanel live(panel, {});
  std::ostringstream log;
  fg::Link link(host.sim(), test_support::into_store(host.sim()), log);

  // FlightGear's units to the variables', written out once more here.
  const struct {
    fg::Property property;
    std::uint32_t token;
    double scale, offset, resolution;
  } instruments[] = {
      {fg::kAltitudeFt, var::kAltimeterFeet, 1, 0, 1},
      {fg::kBaroSettingInHg, var::kBaroSetting, 1, 0, 0.005},
      {fg::kAirspeedKt, var::kIndicatedAirspeed, 1, 0, 0.5},
      {fg::kVerticalSpeedFpm, var::kVerticalSpeed, 1 / 0.769, 0, 10},
      {fg::kGyroHeadingDeg, var::kGyroHeading, 1, 0, 0.5},
      {fg::kCompassHeadingDeg, var::kCompassHeading, 1, 0, 0.5},
      {fg::kEngineRpm, var::kEngineRpm, 1, 0, 10},
      {fg::kOilTemperatureDegF, var::kOilTemperature, 1, 459.67, 1},
      {fg::kOilPressurePsi, var::kOilPressure, 144, 0, 144},
      {fg::kFuelLeftGal, var::kFuelLeftMain, 1, 0, 0.1},
      {fg::kFuelRightGal, var::kFuelRightMain, 1, 0, 0.1},
      {fg::kSuctionInHg, var::kSuction, 1, 0, 0.1},
  };
  // The heading indicator's gyro spins up on the runway for the first 15 s.
  constexpr double kSettledAfterSeconds = 20;
  std::string line;
  // -1 marks a first heading or altitude not yet seen. lowest_ft starts far above any altitude so
  // that the first min replaces it.
  double first_heading = -1, last_heading = -1, first_ft = -1, last_ft = -1, lowest_ft = 1e9;
  long long lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    const auto packet = fg::decode_packet(line);
    ASSERT_TRUE(packet) << "line " << lines;
    const double now_s = static_cast<double>(lines) / 10;
    link.receive(line, now_s);
    live.frame(now_s);
    // Packets with simulation time 0 come from the loading screen and are dropped by the link, so
    // there is nothing to compare against.
    if (packet->sim_time_s == 0) continue;
    const fg::Values& v = packet->values;
    for (const auto& i : instruments)
      ASSERT_NEAR(host.sim().get(i.token), v[i.property] * i.scale + i.offset, i.resolution)
          << "line " << lines << ", token " << i.token;
    // The coded COM1 frequency must equal channel_code exactly, and decoding it must come back
    // within a kilohertz of FlightGear's megahertz.
    EXPECT_EQ(host.sim().get_code(var::kCom1Active), host::channel_code(v[fg::kCom1Mhz]));
    EXPECT_NEAR(host::channel_mhz(host.sim().get_code(var::kCom1Active)), v[fg::kCom1Mhz], 0.001);
    EXPECT_NEAR(host::channel_mhz(host.sim().get_code(var::kNav1Active)), v[fg::kNav1Mhz], 0.001);
    EXPECT_EQ(host::squawk_number(host.sim().get_code(var::kTransponderCode)),
              v[fg::kTransponderCode]);
    // Before 20 s of simulation time the gyro may still be spinning up, so the flag and fuel
    // pressure checks and the heading and height tracking start only after that.
    if (packet->sim_time_s < kSettledAfterSeconds) continue;
    // In powered flight nothing reads as a fault.
    ASSERT_EQ(host.sim().get(var::kTurnFlag), 0) << "line " << lines << ": flag shown";
    ASSERT_GT(host.sim().get(var::kFuelPressure), 0) << "line " << lines;
    if (first_heading < 0) first_heading = v[fg::kGyroHeadingDeg];
    last_heading = v[fg::kGyroHeadingDeg];
    if (first_ft < 0) first_ft = v[fg::kAltitudeFt];
    last_ft = v[fg::kAltitudeFt];
    lowest_ft = std::min(lowest_ft, v[fg::kAltitudeFt]);
  }
  // No line of the recording may be refused. More than 500 must be accepted, which rules out a
  // replay that stalled early.
  EXPECT_EQ(link.counts().malformed, 0);
  EXPECT_GT(link.counts().accepted, 500);
  // The recording is of a flight: it turned and climbed without ever sinking
  // far below where it started.
  EXPECT_GT(std::abs(last_heading - first_heading), 60);
  EXPECT_GT(last_ft - first_ft, 300);
  EXPECT_GT(lowest_ft, first_ft - 100);
}

}  // namespace
