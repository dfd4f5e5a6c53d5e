// The switches and controls of EngineSwitches and SystemsPanel, worked
// through the host: the avionics follower, the master switch picture, the
// primer, the key switch and fuel selector mappings, and the click areas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// An empty fixture, giving these tests their own suite name on HostTest.
class Switches : public HostTest {};

// NaN checks how each mapping treats a reading that is neither a number it knows nor an ordinary
// out-of-range value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kAvionicsEvent = 0x102F5;

// These tokens appear in the expected call texts, for example lookup_var(364) for the battery.
constexpr std::uint32_t kBattery = 364;
constexpr std::uint32_t kAlternator = 363;
constexpr std::uint32_t kAvionics = 740;

// The expected frame is battery plus twice the alternator when each reads exactly 0 or 1, with
// -0.0 counted as 0; any other reading in either half gives -1, for example 1 and 1 give 3, and
// 0.5 and 0 give -1.
TEST_F(Switches, MasterSwitchFrameFromBothHalves) {
  const struct {
    double battery, alternator, frame;
  } cases[] = {
      {0, 0, 0},    {1, 0, 1},     {0, 1, 2},     {1, 1, 3},    {-0.0, -0.0, 0},
      {1, -0.0, 1}, {-0.0, 1, 2},  {0.5, 0, -1},  {0, 0.5, -1}, {1, 0.5, -1},
      {2, 1, -1},   {kNaN, 0, -1}, {1, kNaN, -1}, {-1, 1, -1},
  };
  host::GaugeInstance& g = place("SystemsPanel", "Switch");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.battery) + " " + std::to_string(c.alternator));
    host.sim().set(kBattery, c.battery);
    host.sim().set(kAlternator, c.alternator);
    // The log is cleared on each round, so the call check after the loop sees only the last
    // update's reads.
    host_log.clear();
    host.update(g);
    EXPECT_EQ(g.element(1).value, c.frame);
  }
  // The picture reads the battery half first; the follower acts only on drawing.
  EXPECT_EQ(call_texts(), (std::vector<std::string>{"lookup_var(364)", "lookup_var(363)"}));
}

// Going by the cases, code 10 sends 1 when both halves read exactly 1 and the avionics reads 0 or
// -0.0, and sends 0 when the halves are not both exactly 1 and the avionics reads exactly 1; the
// avionics at 0.5 or NaN never causes a send.
TEST_F(Switches, FollowerSendsOnlyOnDisagreementAndOnlyOnDrawing) {
  const struct {
    double battery, alternator, avionics;
    bool sends;
    std::uint32_t value;
  } cases[] = {
      {1, 1, 0, true, 1},    {1, 1, -0.0, true, 1}, {1, 1, 1, false, 0},   {1, 1, 0.5, false, 0},
      {0, 1, 1, true, 0},    {1, 0, 1, true, 0},    {0, 0, 1, true, 0},    {0.5, 1, 1, true, 0},
      {1, kNaN, 1, true, 0}, {0, 1, 0, false, 0},   {0, 0, 0.5, false, 0}, {0, 0, kNaN, false, 0},
  };
  host::LoadedModule& m = host.load_module("SystemsPanel");
  gauge::GaugeHeader* header = const_cast<gauge::GaugeHeader*>(m.find_gauge("Switch"));
  ASSERT_NE(header, nullptr);
  ASSERT_NE(header->callback, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.battery) + " " + std::to_string(c.alternator) + " " +
                 std::to_string(c.avionics));
    // Every code but 10, including negative and extreme ones, must make no host call at all, not
    // even a variable read.
    for (std::int32_t code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 100, 0x10a, -10,
                              std::numeric_limits<std::int32_t>::min()}) {
      host.sim().set(kBattery, c.battery);
      host.sim().set(kAlternator, c.alternator);
      host.sim().set(kAvionics, c.avionics);
      host_log.clear();
      header->callback(header, code, 10);
      EXPECT_TRUE(host_log.calls().empty()) << "service code " << code;
    }
    host_log.clear();
    // All three variables are read in this order on every drawing call, whether or not an event
    // follows.
    header->callback(header, 10, 0);
    std::vector<std::string> expected = {"lookup_var(364)", "lookup_var(363)", "lookup_var(740)"};
    if (c.sends) expected.push_back("trigger_key_event(" + std::to_string(kAvionicsEvent) + ")");
    EXPECT_EQ(call_texts(), expected);
    if (c.sends) {
      ASSERT_EQ(host_log.events().size(), 1u);
      EXPECT_EQ(host_log.events()[0].value, c.value);
      EXPECT_TRUE(host_log.events()[0].from_module);
      // Once the host has carried it out, the avionics master agrees.
      host_log.clear();
      header->callback(header, 10, 0);
      EXPECT_TRUE(host_log.events().empty());
    }
  }
}

TEST_F(Switches, FollowerUndoesAnAvionicsSwitchOffWhileBothHalvesAreOn) {
  host::GaugeInstance& row = place("SystemsPanel", "Switch");
  host::GaugeInstance& avionics = place("EngineSwitches", "SWavionics");
  host.sim().set(kBattery, 1);
  host.sim().set(kAlternator, 1);
  host.sim().set(kAvionics, 1);
  // A first frame with all three on, which must send nothing, settles both gauges before the log
  // is cleared.
  host.frame();
  host_log.clear();

  // The point 30,30 lies inside SWavionics' click area, and the click switches the avionics master
  // off.
  host.click(avionics, 30, 30);
  EXPECT_EQ(host.sim().get(kAvionics), 0);
  host.update(avionics);
  EXPECT_EQ(avionics.element(1).value, 0);  // lever down

  host.frame();
  // The first event is the switch's own toggle from the click, and the second is the follower
  // turning the avionics back on during the frame.
  ASSERT_EQ(host_log.events().size(), 2u);
  EXPECT_EQ(host_log.events()[1].id, kAvionicsEvent);
  EXPECT_EQ(host_log.events()[1].value, 1u);
  EXPECT_EQ(host.sim().get(kAvionics), 1);
  host.update(avionics);
  EXPECT_EQ(avionics.element(1).value, 1);

  // With the alternator off the switch-off stands, and a switch-on is undone.
  host.click(row, 150, 50);
  EXPECT_EQ(host.sim().get(kAlternator), 0);
  // The frame sends 0 because the avionics is on while the halves disagree.
  host.frame();
  EXPECT_EQ(host.sim().get(kAvionics), 0);
  // Switching the avionics back on is undone by the next frame for the same reason.
  host.click(avionics, 30, 30);
  host.frame();
  EXPECT_EQ(host.sim().get(kAvionics), 0);
}

// From the table, the knob flips on every click, but only clicks while the engine state reads
// exactly 0 (with -0.0 counted as 0) advance the stroke flag, and every other one of those clicks
// primes; NaN, 1 and 2 neither prime nor advance it.
TEST_F(Switches, PrimerPrimesOnEveryOtherStrokeWhileTheEngineStateReadsZero) {
  host::GaugeInstance& g = place("EngineSwitches", "Engine primer");
  // {engine state at the click, primes, knob shown out afterwards}
  const struct {
    double engine_state;
    bool primes;
    double knob_out;
  } clicks[] = {
      {0, true, 1},
      {0, false, 0},
      {0, true, 1},
      {0, false, 0},
      {0, true, 1},
      {0, false, 0},
      // a stroke while the state is not 0 moves the knob and leaves the stroke flag alone,
      {2, false, 1},
      // so the next priming falls on a push
      {0, true, 0},
      {0, false, 1},
      {kNaN, false, 0},
      {-0.0, true, 1},
      {1, false, 0},
      {0, false, 1},
  };
  host.update(g);
  EXPECT_EQ(g.element(1).value, 0);  // pushed in at load
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    SCOPED_TRACE("click " + std::to_string(i + 1));
    host.sim().set(361, clicks[i].engine_state);
    host_log.clear();
    // The handler returns 0 whether or not it primes.
    const host::MouseResult r = host.click(g, 150, 100);
    EXPECT_EQ(r.handler_result, 0);
    std::vector<std::string> expected = {"lookup_var(361)"};
    if (clicks[i].primes) expected.push_back("trigger_key_event(" + std::to_string(0x102BE) + ")");
    EXPECT_EQ(call_texts(), expected);
    if (clicks[i].primes) {
      // The priming event always carries value 0.
      EXPECT_EQ(host_log.events().at(0).value, 0u);
    }
    host.update(g);
    EXPECT_EQ(g.element(1).value, clicks[i].knob_out);
  }
}

// The hits and misses place the area at x 105 to 198 and y 0 to 199, and the click on one instance
// changes what the other shows, so the knob state is held once for all instances.
TEST_F(Switches, PrimerClickAreaAndSharedState) {
  host::GaugeInstance& a = place("EngineSwitches", "Engine primer");
  host::GaugeInstance& b = place("EngineSwitches", "Engine primer");
  EXPECT_FALSE(host.click(a, 104, 100).hit);
  EXPECT_FALSE(host.click(a, 199, 100).hit);
  EXPECT_FALSE(host.click(a, 150, 200).hit);
  EXPECT_TRUE(host.click(a, 105, 0).hit);
  host.update(b);
  EXPECT_EQ(b.element(1).value, 1);  // every instance shows the one knob
  EXPECT_TRUE(host.click(b, 198, 199).hit);
  host.update(a);
  EXPECT_EQ(a.element(1).value, 0);
}

// Per the cases, positions 0 to 4 show their own frame and anything else shows 0; 3.9 shows 3, so
// the fraction is dropped, and 2^32 plus 3 also shows 3, so only the low 32 bits of the reading
// count.
TEST_F(Switches, KeySwitchShowsOffForAnyPositionOutsideTheFive) {
  const struct {
    double position, frame;
  } cases[] = {{0, 0},
               {1, 1},
               {2, 2},
               {3, 3},
               {4, 4},
               {5, 0},
               {7, 0},
               {-1, 0},
               {-4, 0},
               {2147483647, 0},
               {4294967296.0 + 3, 3},
               {kNaN, 0},
               {3.9, 3}};
  host::GaugeInstance& g = place("EngineSwitches", "start");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    host.sim().set(132, c.position);
    host.update(g);
    EXPECT_EQ(g.element(1).value, c.frame);
  }
}

// A press on the right half sends 0x10063 once and again on each repeat, four events taking the
// position from 0 to 4; a press on the left half sends 0x10062 only once even though a repeat
// follows.
TEST_F(Switches, KeySwitchStepsOncePerClickTowardsOffAndRepeatsTowardsStart) {
  host::GaugeInstance& g = place("EngineSwitches", "start");
  host.sim().set(132, 0);
  host_log.clear();
  host.press(g, 150, 75);
  host.repeat();
  host.repeat();
  host.repeat();
  host.release();
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>(4, 0x10063)));
  EXPECT_EQ(host.sim().get(132), 4);
  host.update(g);
  EXPECT_EQ(g.element(1).value, 4);  // START

  host_log.clear();
  host.press(g, 40, 75);
  host.repeat();
  host.release();
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10062}));
  EXPECT_EQ(host.sim().get(132), 3);
  EXPECT_FALSE(host.click(g, 95, 75).hit);  // between the halves
  EXPECT_FALSE(host.click(g, 40, 150).hit);
}

TEST_F(Switches, FuelSelectorFrameFromTheIntegerReading) {
  const struct {
    double position, frame;
  } cases[] = {{0, 0},    {1, 1},   {2, 1},   {3, 2}, {4, 1}, {7, 1}, {-1, 1}, {4294967296.0, 0},
               {kNaN, 0}, {3.5, 2}, {1e12, 1}};
  host::GaugeInstance& g = place("SystemsPanel", "Fuel_SelectorVC");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    host.sim().set(307, c.position);
    host.update(g);
    EXPECT_EQ(g.element(1).value, c.frame);
  }
}

TEST_F(Switches, FuelSelectorAreasMoveTheHandle) {
  host::GaugeInstance& g = place("SystemsPanel", "Fuel_SelectorVC");
  // Three areas, each clicked at two points, must each send its own event and leave element 1
  // showing its frame: 0, 1 and 2 from left to right.
  expect_clicks_select_frames(g, 1,
                              {{50, 180, 0x101A3, 0},
                               {170, 50, 0x101A5, 1},
                               {300, 170, 0x101A6, 2},
                               {0, 150, 0x101A3, 0},
                               {209, 99, 0x101A5, 1},
                               {339, 209, 0x101A6, 2}});
  // Points between the areas hit nothing.
  EXPECT_FALSE(host.click(g, 100, 150).hit);
  EXPECT_FALSE(host.click(g, 210, 50).hit);
}

// Each module's area covers its whole box, with width and height exclusive: x from 0 to width - 1,
// y from 0 to height - 1.
TEST_F(Switches, CarbHeatClickAreasOfBothModules) {
  const struct {
    const char* module;
    int width, height;
  } gauges[] = {{"EngineSwitches", 49, 211}, {"SystemsPanel", 200, 380}};
  for (const auto& c : gauges) {
    SCOPED_TRACE(c.module);
    host::GaugeInstance& g = place(c.module, "Carbheat");
    host.sim().set(365, 0);
    host_log.clear();
    EXPECT_TRUE(host.click(g, 0, 0).hit);
    EXPECT_TRUE(host.click(g, c.width - 1, c.height - 1).hit);
    EXPECT_FALSE(host.click(g, c.width, 0).hit);
    EXPECT_FALSE(host.click(g, 0, c.height).hit);
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10023, 0x10023}));
    // This third toggle from the starting 0 (0 to 1 to 0 to 1) leaves the variable at 1.
    host.click(g, 5, 5);
    host.update(g);
    EXPECT_EQ(g.element(1).value, 1);  // lever at ON
  }
}

TEST_F(Switches, SwitchRowClickAreas) {
  host::GaugeInstance& g = place("SystemsPanel", "Switch");
  const struct {
    int x, y;
    std::uint32_t event;
    std::uint32_t token;
    // Icon index 0 means the row shows no picture for that token, so only the variable is checked.
    std::size_t icon;  // tree index of the icon that shows the token, 0 for none
  } clicks[] = {
      {108, 0, 0x102C1, 364, 0},   {142, 115, 0x102C1, 364, 0}, {143, 0, 0x102C2, 363, 0},
      {177, 115, 0x102C2, 363, 0}, {197, 0, 0x102BD, 367, 2},   {270, 115, 0x102BD, 367, 2},
      {275, 50, 0x100D7, 14, 3},   {352, 50, 0x100D7, 14, 3},   {354, 50, 0x102BF, 368, 4},
      {429, 50, 0x102BF, 368, 4},  {27, 50, 0x1034B, 619, 5},   {76, 50, 0x1034B, 619, 5},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    host_log.clear();
    const double before = host.sim().get(c.token);
    EXPECT_TRUE(host.click(g, c.x, c.y).hit);
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{c.event}));
    // Each click toggles the variable: 0 becomes 1 and any other value becomes 0.
    EXPECT_EQ(host.sim().get(c.token), before == 0 ? 1 : 0);
    if (c.icon) {
      host.update(g);
      EXPECT_EQ(g.element(c.icon).value, host.sim().get(c.token));
    }
  }
  // Each point lies just past an area's edge or in a gap between two areas.
  for (auto [x, y] : {std::pair{107, 50}, {271, 50}, {77, 50}, {120, 116}, {430, 50}, {26, 0}})
    EXPECT_FALSE(host.click(g, x, y).hit) << x << "," << y;
}

// Each variable is expected to start at 0, so the first hit sets it to 1 and the second clears it.
TEST_F(Switches, SmallSwitchesShowAndToggleTheirVariables) {
  const struct {
    const char* gauge;
    int x, y;            // a corner of the click area
    int miss_x, miss_y;  // just outside it
    std::uint32_t event, token;
    bool has_icon;
  } gauges[] = {{"SWavionics", 10, 10, 9, 30, 0x102F5, 740, true},
                {"swgpsnav", 19, 19, 20, 5, 0x10347, 848, true},
                {"swPanellightVC", 69, 69, 5, 70, 0x100D6, 10, false}};
  for (const auto& c : gauges) {
    SCOPED_TRACE(c.gauge);
    host::GaugeInstance& g = place("EngineSwitches", c.gauge);
    host_log.clear();
    EXPECT_FALSE(host.click(g, c.miss_x, c.miss_y).hit);
    EXPECT_TRUE(host.click(g, c.x, c.y).hit);
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{c.event}));
    EXPECT_EQ(host.sim().get(c.token), 1);
    // swPanellightVC has no icon, so its picture is not checked.
    if (c.has_icon) {
      host.update(g);
      EXPECT_EQ(g.element(1).value, 1);
    }
    host.click(g, c.x, c.y);
    EXPECT_EQ(host.sim().get(c.token), 0);
  }
}

}  // namespace
