// Adf, Vor12, Clock and Warning_stall through the host: the ADF needle, the
// TO/FROM window, the stall lamp and the three knobs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "instrument_builds.h"

namespace {

using instrument_tests::InstrumentTest;

class NavInstruments : public InstrumentTest {};

const double kInf = std::numeric_limits<double>::infinity();

TEST_F(NavInstruments, AdfNeedleTurnsTheBearingAQuarterBackWithoutReducingIt) {
  // The card is the sprite rotated by token 22; the needle is its child, reading 39.
  constexpr std::size_t kCard = 1, kNeedle = 2;
  struct Case {
    // The needle shows the bearing minus 90, never reduced into one turn: 450 gives 360 and -90
    // gives -180. Infinity stays infinite, and NaN gives -90, as 0 would.
    double bearing_deg, needle_deg;
  } const cases[] = {
      {0, -90}, {90, 0}, {359, 269}, {450, 360}, {-90, -180}, {kInf, kInf}, {std::nan(""), -90},
  };
  for_each_build_with("Adf", [&](host::GaugeInstance& g) {
    for (const Case& c : cases)
      EXPECT_EQ(shown(g, kNeedle, 39, c.bearing_deg), c.needle_deg) << c.bearing_deg;
    EXPECT_EQ(shown(g, kCard, 22, 135), 135) << "the card turns by its setting itself";
  });
}

TEST_F(NavInstruments, ToFromWindowMapsTheLow16BitsOfTheCode) {
  constexpr std::size_t kToFrom = 2;
  struct Case {
    std::uint32_t code;
    // Only the low 16 bits count: 1, 2 and 0 select frames 0, 1 and 2, and anything else gives -1.
    // 65537 is 0x10001, so it reads as 1 and shows frame 0.
    double frame;
  } const cases[] = {
      {1, 0},       {2, 1},       {0, 2},           {3, -1},          {65537, 0},
      {0x10002, 1}, {0x10000, 2}, {0xFFFFFFFF, -1}, {0x7FFFFFFF, -1},
  };
  for_each_build_with("Vor12", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) {
      host.sim().set_code(43, c.code);
      host.update(g);
      EXPECT_EQ(g.element(kToFrom).value, c.frame) << c.code;
    }
  });
}

TEST_F(NavInstruments, StallLampLightsWithTheWarning) {
  for_each_build_with("Warning_stall", [&](host::GaugeInstance& g) {
    // The lamp icon's frame follows token 67, with NaN read as 0.
    EXPECT_EQ(shown(g, 1, 67, 0), 0);
    EXPECT_EQ(shown(g, 1, 67, 1), 1);
    EXPECT_EQ(shown(g, 1, 67, std::nan("")), 0);
  });
}

TEST_F(NavInstruments, ClockHandsFollowTheTime) {
  for_each_build_with("Clock", [&](host::GaugeInstance& g) {
    // Tokens 3, 4 and 5 are the vars of the three hands, whose scales run 0..11, 0..59 and 0..59.
    host.sim().set(3, 10);
    host.sim().set(4, 42);
    host.sim().set(5, 7);
    host.update(g);
    EXPECT_EQ(g.element(1).value, 10);
    EXPECT_EQ(g.element(2).value, 42);
    EXPECT_EQ(g.element(3).value, 7);
  });
}

struct KnobCase {
  const char* gauge;
  int left_x, right_x, y;  // just either side of the halves' boundary
  std::uint32_t token;
  std::uint32_t decrease, increase;
};

TEST_F(NavInstruments, AdfAndObsKnobsStepTheirCardAndRepeatWhileHeld) {
  // Each box's halves meet at its left edge plus 32: 35 for Adf and 34 for Vor12. Both y values
  // lie inside boxes starting at row 232, and Vor12's is on the box's last row.
  const KnobCase knobs[] = {
      {"Adf", 3 + 31, 3 + 32, 240, 22, 0x1015A, 0x10159},
      {"Vor12", 2 + 31, 2 + 32, 295, 854, 0x1007E, 0x1007F},
  };
  for (const KnobCase& k : knobs) {
    SCOPED_TRACE(k.gauge);
    for_each_build_with(k.gauge, [&](host::GaugeInstance& g) {
      // From 0, the press and one repeat step down twice, wrapping from 0 to 359 to 358. The later
      // three increases run 358, 359, 0, 1.
      host.sim().set(k.token, 0);
      host.press(g, k.left_x, k.y);
      host.repeat();
      host.release();
      EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{k.decrease, k.decrease}));
      EXPECT_EQ(host.sim().get(k.token), 358);

      host_log.clear();
      host.press(g, k.right_x, k.y);
      host.repeat();
      host.repeat();
      host.release();
      EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{k.increase, k.increase, k.increase}));
      EXPECT_EQ(host.sim().get(k.token), 1);
    });
  }
}

// The knob box is (0, 228, 72, 72); its halves meet at x = 36.
TEST_F(NavInstruments, ClockKnobSendsOneEventPerClickHoweverLongItIsHeld) {
  for_each_build_with("Clock", [&](host::GaugeInstance& g) {
    host.sim().set(4, 0);
    // x = 35 is left of 36, so this steps back. It sends one event despite two repeats, so minute
    // 0 becomes 59.
    host.press(g, 35, 290);
    host.repeat();
    host.repeat();
    host.release();
    EXPECT_EQ(event_ids(), std::vector<std::uint32_t>{0x10079});
    EXPECT_EQ(host.sim().get(4), 59) << "the left half steps the minute back";

    host_log.clear();
    host.press(g, 36, 290);
    host.repeat();
    host.release();
    // (71, 299) is the box's far corner. This second click adds the second forward step, taking 59
    // to 0 and then to 1.
    host.click(g, 71, 299);
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x1007A, 0x1007A}));
    EXPECT_EQ(host.sim().get(4), 1) << "the right half steps it forward";
  });
}

}  // namespace
