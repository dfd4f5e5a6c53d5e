// Turn and Gyro through the host: the ball, the aircraft symbol, the flag
// and the gyro's heading knob.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "instrument_builds.h"

namespace {

using instrument_tests::InstrumentTest;

class TurnAndGyro : public InstrumentTest {};

// In tree order, 1 is the flag icon reading 279, 2 the ball slider reading 69, and 3 the aircraft
// needle reading 70.
constexpr std::size_t kFlag = 1, kBall = 2, kAircraftSymbol = 3;
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(TurnAndGyro, BallSlidesSidewaysAndRisesToEitherSide) {
  struct Case {
    // x is the ball times the slider's 0.5625 scale, and y is -abs(ball) / 16. So 64 and -64 give
    // x values of 36 and -36 and a y of -4, and -1 gives a y of -0.0625.
    double ball, x_px, y_px;
  } const cases[] = {
      {0, 0, 0}, {64, 36, -4}, {-64, -36, -4}, {16, 9, -1}, {-1, -0.5625, -0.0625},
  };
  for_each_build_with("Turn", [&](host::GaugeInstance& g) {
    // The host scales each axis's value by the slider's scale.
    const auto* ball = reinterpret_cast<const gauge::SliderElement*>(g.element(kBall).record);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.ball);
      host.sim().set(69, c.ball);
      host.update(g);
      EXPECT_EQ(g.element(kBall).x * ball->x_scale, c.x_px);
      EXPECT_EQ(g.element(kBall).y * ball->y_scale, c.y_px);
    }
    // NaN gives y 0.
    host.sim().set(69, std::nan(""));
    host.update(g);
    EXPECT_EQ(g.element(kBall).y, 0);
  });
}

TEST_F(TurnAndGyro, AircraftSymbolIsHeldWithinNineHundredAndTheFlagFollowsItsState) {
  struct Case {
    // Clamped to ±900, the ends of the needle's scale; NaN reads 0.
    double rate, shown_rate;
  } const cases[] = {
      {546, 546}, {-546, -546}, {1200, 900}, {-2000, -900}, {kInf, 900}, {std::nan(""), 0},
  };
  for_each_build_with("Turn", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) EXPECT_EQ(shown(g, kAircraftSymbol, 70, c.rate), c.shown_rate);
    EXPECT_EQ(shown(g, kFlag, 279, 0), 0) << "flag covered";
    EXPECT_EQ(shown(g, kFlag, 279, 1), 1) << "flag shown";
  });
}

// The knob box is (0, 252, 64, 64); its halves meet at x = 32.
TEST_F(TurnAndGyro, GyroKnobHalvesStepTheHeadingAndRepeatWhileHeld) {
  for_each_build_with("Gyro", [&](host::GaugeInstance& g) {
    host.sim().set(84, 1);
    // (31, 300) is in the left half. The press and one repeat step the heading down twice, from 1
    // to 0 to 359.
    host.press(g, 31, 300);
    host.repeat();
    host.release();
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10156, 0x10156}));
    EXPECT_EQ(host.sim().get(84), 359) << "wraps below 0";

    host_log.clear();
    // (32, 252) is the right half's top-left pixel. Three increases run 359, 0, 1, 2.
    host.press(g, 32, 252);
    host.repeat();
    host.repeat();
    host.release();
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10155, 0x10155, 0x10155}));
    EXPECT_EQ(host.sim().get(84), 2) << "wraps at 360";
    EXPECT_TRUE(host_log.calls().empty());

    // An update shows the card at token 84's new value.
    host.update(g);
    EXPECT_EQ(g.element(1).value, 2) << "the card turns by the heading itself";
  });
}

}  // namespace
