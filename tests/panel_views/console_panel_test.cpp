// PanelC through the host: the trim wheel, the flap lever, the pitch trim
// readout and the console's click areas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The simulator variable holding the pitch trim in radians, which the panel looks up on its first
// update.
constexpr std::uint32_t kTrim = 783;
constexpr double kDegreesPerRadian = 57.29564553093965;

// Tree order of PanelC's elements.
constexpr std::size_t kTrimWheel = 1;
constexpr std::size_t kFlapLever = 2;
constexpr std::size_t kReadout = 3;
constexpr std::size_t kTrimMarker = 4;

// wheel_after sets the trim, runs one update and returns the wheel's frame, so each call is one
// reading.
class ConsolePanel : public HostTest {
 protected:
  host::GaugeInstance& console() { return place("PanelViews", "PanelC"); }

  double wheel_after(host::GaugeInstance& g, double trim_rad) {
    host.sim().set(kTrim, trim_rad);
    host.update(g);
    return g.element(kTrimWheel).value;
  }
};

TEST_F(ConsolePanel, TrimWheelTurnsOneFramePerChangedUpdate) {
  host::GaugeInstance& g = console();
  host_log.clear();
  // The first update only takes the reading, whatever it is.
  EXPECT_EQ(wheel_after(g, 0.2), 0);
  EXPECT_EQ(call_texts(), (std::vector<std::string>{"lookup_var(783)"}));

  // Each smaller reading moves the wheel one frame on over six frames 0 to 5 that wrap, so 0.0
  // gives 5 and -0.01 then gives 0.
  std::vector<double> frames;
  for (double trim : {0.19, 0.18, 0.1, 0.09, 0.0, -0.01, -0.3})
    frames.push_back(wheel_after(g, trim));
  EXPECT_EQ(frames, (std::vector<double>{1, 2, 3, 4, 5, 0, 1}));

  frames.clear();
  // An equal reading holds the frame, and each larger reading steps one frame back, so -0.2 takes
  // 1 to 0 and 0.25 wraps to 5.
  for (double trim : {-0.3, -0.3, -0.2, 0.25, 0.3, 0.3}) frames.push_back(wheel_after(g, trim));
  EXPECT_EQ(frames, (std::vector<double>{1, 1, 0, 5, 4, 4}));

  // A reading that is not a number, and the first one after it, compare as
  // neither smaller nor larger: the wheel holds.
  frames.clear();
  // After 0.1, the reading 0.0 is smaller and moves the wheel to 5, and the infinities compare
  // like any other number.
  for (double trim : {kNaN, 0.1, 0.0, kInf, -kInf}) frames.push_back(wheel_after(g, trim));
  EXPECT_EQ(frames, (std::vector<double>{4, 4, 5, 4, 5}));

  // Every instance turns the one wheel.
  host::GaugeInstance& other = console();
  // The previous instance's last reading -inf and frame 5 carry over: an equal -inf holds 5, and
  // -1 steps back to 4.
  EXPECT_EQ(wheel_after(other, -kInf), 5);
  EXPECT_EQ(wheel_after(other, -1), 4);
}

// Variable 329 drives the lever; 5500.9 stays in frame 1 and 16384.5 in frame 3, while 16385 and
// above, NaN and +inf fall back to 0, and any reading of -1 or less, down to -inf, shows frame 1.
TEST_F(ConsolePanel, FlapLeverFrameThresholds) {
  const struct {
    double flaps, frame;
  } cases[] = {{0, 0},    {0.9, 0},   {-0.9, 0},  {1, 1},     {5500, 1},    {5500.9, 1},
               {5501, 2}, {11000, 2}, {11001, 3}, {16384, 3}, {16384.5, 3}, {16385, 0},
               {-1, 1},   {-1e12, 1}, {1e12, 0},  {kNaN, 0},  {kInf, 0},    {-kInf, 1}};
  host::GaugeInstance& g = console();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flaps);
    host.sim().set(329, c.flaps);
    host.update(g);
    EXPECT_EQ(g.element(kFlapLever).value, c.frame);
  }
}

TEST_F(ConsolePanel, PitchReadoutShowsDegreesOnlyWhileShown) {
  host::GaugeInstance& g = console();
  host.sim().set(kTrim, -0.05);
  host.update(g);
  EXPECT_EQ(g.element(kReadout).text, "");  // hidden at load
  // The degrees value is kept up to date while the text is hidden.
  EXPECT_DOUBLE_EQ(g.element(kReadout).value, -0.05 * kDegreesPerRadian);

  // A click inside the readout area shows it; -0.05 rad is about -2.86 degrees, written with one
  // decimal.
  EXPECT_EQ(host.click(g, 210, 535).handler_result, 0);
  host.update(g);
  EXPECT_EQ(g.element(kReadout).text, "PICH:-2.9");
  host.sim().set(kTrim, 0);
  host.update(g);
  EXPECT_EQ(g.element(kReadout).text, "PICH:0.0");

  host.click(g, 269, 554);  // the readout area's far corner
  host.update(g);
  EXPECT_EQ(g.element(kReadout).text, "");
  EXPECT_TRUE(host_log.events().empty());
  // x 270 is one past the area's far corner at 269.
  EXPECT_FALSE(host.click(g, 270, 540).hit);
}

TEST_F(ConsolePanel, PitchReadoutNeverWritesMoreThanTenCharacters) {
  // After the five characters of PICH:, anything longer than five turns to ---.-: -1.7451 rad is
  // about -99.99 degrees, which rounds to -100.0, and 17.4533 rad rounds to 1000.0.
  const struct {
    double trim_rad;
    const char* text;
  } cases[] = {
      {0.05, "PICH:2.9"},      {0.3, "PICH:17.2"},      {-0.3, "PICH:-17.2"},
      {-1.7, "PICH:-97.4"},    {-1.7451, "PICH:---.-"}, {17.45, "PICH:999.8"},
      {17.4533, "PICH:---.-"}, {-1e300, "PICH:---.-"},  {1e300, "PICH:---.-"},
      {kInf, "PICH:---.-"},    {-kInf, "PICH:---.-"},   {kNaN, "PICH:---.-"},
      {-0.0001, "PICH:-0.0"},
  };
  host::GaugeInstance& g = console();
  // One click shows the readout for every case that follows.
  host.click(g, 220, 540);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trim_rad);
    host.sim().set(kTrim, c.trim_rad);
    host.update(g);
    EXPECT_EQ(g.element(kReadout).text, c.text);
    EXPECT_LE(g.element(kReadout).text.size(), 10u);
    const double degrees = g.element(kReadout).value;
    if (std::isnan(c.trim_rad)) {
      EXPECT_TRUE(std::isnan(degrees));
    } else {
      EXPECT_DOUBLE_EQ(degrees, c.trim_rad * kDegreesPerRadian);
    }
  }
}

TEST_F(ConsolePanel, TrimMarkerFollowsTheTrim) {
  host::GaugeInstance& g = console();
  host.sim().set(kTrim, 0.25);
  host.update(g);
  // The marker moves by the trim in radians along y only.
  EXPECT_EQ(g.element(kTrimMarker).y, 0.25);
  EXPECT_EQ(g.element(kTrimMarker).x, 0);
}

TEST_F(ConsolePanel, TrimWheelHalvesRepeatWhileHeldAndStepTheTrim) {
  host::GaugeInstance& g = console();
  host_log.clear();
  host.press(g, 275, 420);  // upper half
  host.repeat();
  host.repeat();
  host.release();
  host.press(g, 290, 520);  // lower half, far corner
  host.repeat();
  host.release();
  // The press and each repeat send one event: three for the upper half, then two for the lower.
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10047, 0x10047, 0x10047, 0x1004F, 0x1004F}));
  for (const host::SentEvent& e : host_log.events()) {
    EXPECT_EQ(e.value, 0u);
    EXPECT_TRUE(e.from_module);
  }
  EXPECT_NEAR(host.sim().get(kTrim), -0.01, 1e-12);  // three steps towards DN, two back
  // y 469 lies in the gap between the halves, and x 292 is past the far corner at 290.
  EXPECT_FALSE(host.click(g, 280, 469).hit);         // between the halves
  EXPECT_FALSE(host.click(g, 292, 430).hit);
}

TEST_F(ConsolePanel, FlapLeverHalvesSendOneEventPerClick) {
  host::GaugeInstance& g = console();
  host_log.clear();
  host.press(g, 243, 17);
  host.repeat();
  host.release();
  host.press(g, 328, 371);  // lower half, far corner
  host.repeat();
  host.release();
  // Holding a flap half sends only its press, not the repeats.
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x100DE, 0x100DF}));
  EXPECT_FALSE(host.click(g, 280, 17 + 177).hit);  // between the halves
  EXPECT_FALSE(host.click(g, 329, 100).hit);

  // The host's flap steps move the lever through its frames.
  std::vector<double> frames;
  for (int i = 0; i < 4; ++i) {
    host.click(g, 280, 50);
    host.update(g);
    frames.push_back(g.element(kFlapLever).value);
  }
  // Four upper-half clicks move the lever from frame 1 to 3, where it stays.
  EXPECT_EQ(frames, (std::vector<double>{1, 2, 3, 3}));
}

TEST_F(ConsolePanel, CloseButtonTogglesWindow45) {
  host::GaugeInstance& g = console();
  host.windows().declare(45, true);
  host.window_service_result = 0x45;
  host_log.clear();
  // The handler returns whatever the host's window service returns; 429, 27 and 474, 72 are the
  // button's opposite corners.
  EXPECT_EQ(host.click(g, 429, 27).handler_result, 0x45);
  EXPECT_FALSE(host.windows().is_shown(45));
  EXPECT_EQ(host.click(g, 474, 72).handler_result, 0x45);
  EXPECT_TRUE(host.windows().is_shown(45));
  EXPECT_EQ(call_texts(),
            (std::vector<std::string>{"panel_window_toggle(45)", "panel_window_toggle(45)"}));
  EXPECT_FALSE(host.click(g, 475, 50).hit);
}

}  // namespace
