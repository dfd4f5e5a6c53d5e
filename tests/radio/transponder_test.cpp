// The transponder's timed TEST position and its reply lamp, on the host's tick
// count, with the 8-bit wrap of the elapsed count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "radio_main_fixture.h"

namespace {

using namespace radio_test;

constexpr double kLit = 0, kDark = -1;

class Transponder : public RadioMainTest {
 protected:
  // Turns the mode knob to a position from OFF, without an update between clicks.
  void turn_to(int mode) { clicks(kModeUp, mode); }
};

TEST_F(Transponder, TestLightsTheLampAtOnceAndSpringsBackToAlt24CountsLater) {
  turn_to(4);
  host.sim().set(1, 1000.5);
  EXPECT_EQ(shown(kModeKnob), 4);
  EXPECT_EQ(radio.element(kReplyLamp).value, kLit);
  for (double t = 1001; t <= 1023; ++t) {
    EXPECT_EQ(shown_at(t, kModeKnob), 4) << t;
    EXPECT_EQ(radio.element(kReplyLamp).value, kLit) << t;
  }
  EXPECT_EQ(shown_at(1024.5, kModeKnob), 3) << "the evaluation that ends TEST shows ALT";
  // The lamp begins a new cycle, lit, at the next evaluation.
  EXPECT_EQ(shown_at(1030, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(1054, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(1055, kReplyLamp), kDark);
}

TEST_F(Transponder, EnteringTestAgainTimesFromTheNewEntry) {
  turn_to(4);
  EXPECT_EQ(shown_at(100, kModeKnob), 4);
  EXPECT_EQ(shown_at(110, kModeKnob), 4);
  click(kModeDown);  // to ALT at once
  EXPECT_EQ(shown_at(111, kModeKnob), 3);
  click(kModeUp);
  EXPECT_EQ(shown_at(120, kModeKnob), 4);
  EXPECT_EQ(shown_at(124, kModeKnob), 4) << "24 counts from the first entry";
  EXPECT_EQ(shown_at(143, kModeKnob), 4);
  EXPECT_EQ(shown_at(144, kModeKnob), 3);
}

// A missed count of 24 keeps TEST until the 8-bit count comes round to 24 again.
TEST_F(Transponder, TestEndsOnlyOnAnEvaluationAtExactly24) {
  turn_to(4);
  EXPECT_EQ(shown_at(0, kModeKnob), 4);
  EXPECT_EQ(shown_at(30, kModeKnob), 4);
  EXPECT_EQ(shown_at(279, kModeKnob), 4);
  EXPECT_EQ(shown_at(280, kModeKnob), 3);
}

TEST_F(Transponder, InOnAndAltTheLampIsLitFor0To24AndRestartsAfter80) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE(mode);
    const double start = mode * 1000;
    clicks(kModeDown, 4);
    EXPECT_EQ(shown(kReplyLamp), kDark);  // OFF clears the cycle
    turn_to(mode);
    const struct {
      double count;
      double lamp;
    } evaluations[] = {
        {0, kLit},   {24, kLit},   {24.9, kLit}, {25, kDark},
        {79, kDark}, {80, kDark},  // the cycle ends here
        {81, kLit},                // and the next evaluation starts the next one
        {105, kLit}, {106, kDark}, {161, kDark}, {162, kLit},
    };
    for (const auto& e : evaluations)
      EXPECT_EQ(shown_at(start + e.count, kReplyLamp), e.lamp) << e.count;
  }
}

TEST_F(Transponder, ACycleThatMisses80RunsOnThroughTheWrap) {
  turn_to(2);
  const struct {
    double count;
    double lamp;
  } evaluations[] = {
      {0, kLit},    {79, kDark},  {81, kDark}, {127, kDark},  // 80 missed
      {128, kLit},  {200, kLit},                              // -128 .. -56
      {280, kLit},  {281, kDark},                             // 24, 25
      {336, kDark}, {337, kLit},                              // 80 again: a new cycle
  };
  for (const auto& e : evaluations)
    EXPECT_EQ(shown_at(500 + e.count, kReplyLamp), e.lamp) << e.count;
}

TEST_F(Transponder, OffAndStandbyDarkenTheLampAndClearItsCycle) {
  turn_to(2);
  EXPECT_EQ(shown_at(0, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(30, kReplyLamp), kDark);
  click(kModeDown);  // SBY
  EXPECT_EQ(shown_at(31, kReplyLamp), kDark);
  click(kModeUp);  // ON: a new cycle
  EXPECT_EQ(shown_at(40, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(64, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(65, kReplyLamp), kDark);
}

TEST_F(Transponder, MovingBetweenOnAndAltKeepsTheCycle) {
  turn_to(2);
  EXPECT_EQ(shown_at(0, kReplyLamp), kLit);
  click(kModeUp);  // ALT
  EXPECT_EQ(shown_at(30, kReplyLamp), kDark);
  click(kModeDown);  // ON
  EXPECT_EQ(shown_at(50, kReplyLamp), kDark);
  EXPECT_EQ(shown_at(81, kReplyLamp), kDark) << "80 missed: no restart";
}

// A left click during TEST goes to ALT at once; the lamp takes its elapsed
// count from the mark its cycle had before TEST.
TEST_F(Transponder, LeavingTestByHandResumesTheLampsEarlierCycle) {
  turn_to(3);
  EXPECT_EQ(shown_at(0, kReplyLamp), kLit);
  click(kModeUp);  // TEST
  EXPECT_EQ(shown_at(10, kReplyLamp), kLit);
  EXPECT_EQ(shown_at(20, kModeKnob), 4);
  click(kModeDown);
  EXPECT_EQ(shown_at(40, kReplyLamp), kDark) << "40 counts into the cycle begun at 0";
  EXPECT_EQ(radio.element(kModeKnob).value, 3);
}

// Whatever the host's tick count holds, the timers stay defined.
TEST_F(Transponder, TimersTakeAnyTickCount) {
  const double inf = std::numeric_limits<double>::infinity();
  const double odd[] = {std::nan(""), inf, -inf, 1e300, -1e300, 4294967296.0 * 3 + 5, -1, -2.5};
  turn_to(4);
  click(kTransfer);
  for (double t : odd) {
    SCOPED_TRACE(t);
    host.sim().set(1, t);
    host.update(radio);
    const double lamp = radio.element(kReplyLamp).value;
    EXPECT_TRUE(lamp == kLit || lamp == kDark);
  }
  clicks(kModeDown, 2);  // ON
  for (double t : odd) {
    host.sim().set(1, t);
    host.update(radio);
    const double lamp = radio.element(kReplyLamp).value;
    EXPECT_TRUE(lamp == kLit || lamp == kDark) << t;
    EXPECT_GE(radio.element(kModeKnob).value, 0);
  }
}

}  // namespace
