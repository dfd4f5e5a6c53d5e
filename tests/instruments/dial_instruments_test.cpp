// Vsi, Asi and Rpm through the host: the needle clamps and the hour meter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "instrument_builds.h"

namespace {

using instrument_tests::InstrumentTest;

class DialInstruments : public InstrumentTest {};

// The needle is element 1, right under the static face.
constexpr std::size_t kNeedle = 1;
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(DialInstruments, VerticalSpeedIsConvertedToFeetPerMinuteThenClamped) {
  struct Case {
    // The expected values use a factor of 0.769: 1000 gives 769 and 2600 gives 1999.4. 2601 would
    // give 2000.069, so it is clamped to 2000. NaN reads 0.
    double vertical_speed, fpm;
  } const cases[] = {
      {2600, 1999.4}, {2601, 2000}, {-2601, -2000}, {1000, 769},       {0, 0},
      {-500, -384.5}, {kInf, 2000}, {-kInf, -2000}, {std::nan(""), 0},
  };
  for_each_build_with("Vsi", [&](host::GaugeInstance& g) {
    for (const Case& c : cases)
      EXPECT_NEAR(shown(g, kNeedle, 65, c.vertical_speed), c.fpm, 1e-9) << c.vertical_speed;
  });
}

TEST_F(DialInstruments, AirspeedIsHeldWithinTheDial) {
  struct Case {
    // Knots are clamped to 0..160 and NaN reads 0. Token 61 is the needle's var in the tree.
    double knots, shown_knots;
  } const cases[] = {
      {-5, 0}, {0, 0}, {80.5, 80.5}, {160, 160}, {200, 160}, {kInf, 160}, {std::nan(""), 0},
  };
  for_each_build_with("Asi", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) EXPECT_EQ(shown(g, kNeedle, 61, c.knots), c.shown_knots) << c.knots;
  });
}

TEST_F(DialInstruments, EngineSpeedIsHeldWithinTheDial) {
  constexpr std::size_t kRpmNeedle = 6;  // the child of the tenths drum
  struct Case {
    // Held within 0..3500 through token 390, with NaN read as 0.
    double rpm, shown_rpm;
  } const cases[] = {
      {0, 0}, {-10, 0}, {2400, 2400}, {3500, 3500}, {3600, 3500}, {kInf, 3500}, {std::nan(""), 0},
  };
  for_each_build_with("Rpm", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) EXPECT_EQ(shown(g, kRpmNeedle, 390, c.rpm), c.shown_rpm) << c.rpm;
  });
}

TEST_F(DialInstruments, HourMeterDrumsShowTheDigitsOfTheRunningTime) {
  struct Case {
    double seconds;
    // Seconds become hours. The thousands drum shows hours over 1000 unreduced, the next three
    // drums show single digits, and the hundredths drum shows the fraction times 100 unrounded. So
    // 4451400 s is 1236.5 h, giving 1, 2, 3, 6 and 50, and 90 s is 0.025 h, giving 2.5. Infinity
    // stops at 2147483647 hours.
    double thousands, hundreds, tens, units, hundredths;
  } const cases[] = {
      {0, 0, 0, 0, 0, 0},
      {4449600, 1, 2, 3, 6, 0},          // 1 236.0 hours
      {4451400, 1, 2, 3, 6, 50},         // 1 236.5 hours
      {9999.99 * 3600, 9, 9, 9, 9, 99},  // the last reading below 10 000 hours
      {10000.0 * 3600, 10, 0, 0, 0, 0},  // the thousands drum is not reduced
      {1200.0 * 3600, 1, 2, 0, 0, 0},
      {120.0 * 3600, 0, 1, 2, 0, 0},
      {90, 0, 0, 0, 0, 2.5},
      // A meter that never runs backwards, and one that stops at its 32-bit count.
      {-3600, 0, 0, 0, 0, 0},
      {-kInf, 0, 0, 0, 0, 0},
      {std::nan(""), 0, 0, 0, 0, 0},
      {kInf, 2147483, 6, 4, 7, 0},
      {1e300, 2147483, 6, 4, 7, 0},
  };
  for_each_build_with("Rpm", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.seconds);
      // Token 607 is the y variable of every drum in the tree.
      host.sim().set(607, c.seconds);
      host.update(g);
      // Elements 1 to 5 are the thousands to hundredths drums, in tree order.
      EXPECT_EQ(g.element(1).y, c.thousands);
      EXPECT_EQ(g.element(2).y, c.hundreds);
      EXPECT_EQ(g.element(3).y, c.tens);
      EXPECT_EQ(g.element(4).y, c.units);
      EXPECT_NEAR(g.element(5).y, c.hundredths, 1e-6);
    }
  });
}

}  // namespace
