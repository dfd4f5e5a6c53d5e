// Altimetro through the host: its three pointers, its baro scale card and its
// setting knob, in every build that lists it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "instrument_builds.h"

namespace {

using instrument_tests::InstrumentTest;

class Altimeter : public InstrumentTest {};

// Indexes follow the Altimetro tree order: 0 is the static face, 1 the baro card sprite, and 2 to
// 4 the nested needles.
constexpr std::size_t kCard = 1, kPointer10000ft = 2, kPointer1000ft = 3, kPointer100ft = 4;
// In the tree, every needle reads var 74 and the card sprite rotates by 76.
constexpr std::uint32_t kAltitudeFt = 74, kBaroInHg = 76;
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(Altimeter, PointersShowTheTruncatedAltitudeInTheirSteps) {
  struct Case {
    // The 100 ft pointer shows the truncated altitude modulo 1000, the 1000 ft pointer a tenth of
    // it modulo 1000, and the 10000 ft pointer a hundredth with no reduction. So 12345 gives 345,
    // 234 and 123, and 100000 gives 0, 0 and 1000. Infinity stops at 2147483647, which gives 647,
    // 364 and 21474836.
    double altitude_ft, pointer_100ft, pointer_1000ft, pointer_10000ft;
  } const cases[] = {
      {12345, 345, 234, 123},
      {12345.9, 345, 234, 123},
      {999.9, 999, 99, 9},
      {1000, 0, 100, 10},
      {99999, 999, 999, 999},
      {100000, 0, 0, 1000},
      {-250, -250, -25, -2},
      {-250.7, -250, -25, -2},
      {0, 0, 0, 0},
      // Beyond 32 bits the altitude stops at the 32-bit limits; NaN reads 0.
      {std::nan(""), 0, 0, 0},
      {kInf, 647, 364, 21474836},
      {1e12, 647, 364, 21474836},
      {-kInf, -648, -364, -21474836},
  };
  for_each_build_with("Altimetro", [&](host::GaugeInstance& g) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.altitude_ft);
      host.sim().set(kAltitudeFt, c.altitude_ft);
      host.update(g);
      EXPECT_EQ(g.element(kPointer100ft).value, c.pointer_100ft);
      EXPECT_EQ(g.element(kPointer1000ft).value, c.pointer_1000ft);
      EXPECT_EQ(g.element(kPointer10000ft).value, c.pointer_10000ft);
    }
  });
}

TEST_F(Altimeter, BaroCardTurnsOneDegreePerHundredthWithinItsScale) {
  struct Case {
    // The card turns one degree per hundredth above 28.1 and stops at 28.1 and 31.5. So 29.92
    // gives (29.92 - 28.1) * 100 = 182, 31.5 and above give 340, and NaN reads 0.
    double setting_inhg, card_deg;
  } const cases[] = {
      {29.92, 182}, {28.1, 0},   {28.0, 0},         {27.5, 0},   {31.5, 340},
      {32.0, 340},  {30.0, 190}, {std::nan(""), 0}, {kInf, 340}, {-kInf, 0},
  };
  for_each_build_with("Altimetro", [&](host::GaugeInstance& g) {
    for (const Case& c : cases)
      EXPECT_NEAR(shown(g, kCard, kBaroInHg, c.setting_inhg), c.card_deg, 1e-9) << c.setting_inhg;
  });
}

// The knob box is (6, 241, 64, 64); its halves meet at x = 6 + 32.
TEST_F(Altimeter, KnobHalvesStepTheSettingAndRepeatWhileHeld) {
  for_each_build_with("Altimetro", [&](host::GaugeInstance& g) {
    host.sim().set(kBaroInHg, 29.92);
    // x = 37 is the left half's last column. The press and two repeats send three decreases,
    // taking 29.92 down to 29.89.
    host.press(g, 37, 250);
    host.repeat();
    host.repeat();
    host.release();
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x1015C, 0x1015C, 0x1015C}));
    EXPECT_DOUBLE_EQ(host.sim().get(kBaroInHg), 29.89);

    host_log.clear();
    // x = 38 is the right half's first column and y = 304 the box's last row. The press and one
    // repeat send two increases, taking 29.89 up to 29.91.
    host.press(g, 38, 304);
    host.repeat();
    host.release();
    EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x1015B, 0x1015B}));
    EXPECT_DOUBLE_EQ(host.sim().get(kBaroInHg), 29.91);
    EXPECT_TRUE(host_log.calls().empty()) << "the host sends the knob's events itself";
  });
}

TEST_F(Altimeter, BaroEventsStayWithinTheCardsRange) {
  struct Case {
    double before_inhg;
    std::uint32_t event;
    double after_inhg;
  } const cases[] = {
      {31.5, 0x1015B, 31.5}, {31.49, 0x1015B, 31.5}, {28.1, 0x1015C, 28.1},
      {0, 0x1015B, 28.1},    {0, 0x1015C, 28.1},     {std::nan(""), 0x1015B, 28.1},
      {kInf, 0x1015C, 31.5}, {30.0, 0x1015C, 29.99},
  };
  // Drives the simulator's events directly, with no build loaded. An input of 0 is lifted to 28.1
  // by either event.
  for (const Case& c : cases) {
    host.sim().set(kBaroInHg, c.before_inhg);
    host.sim().apply_event(c.event, 0);
    EXPECT_DOUBLE_EQ(host.sim().get(kBaroInHg), c.after_inhg) << c.before_inhg;
  }
}

}  // namespace
