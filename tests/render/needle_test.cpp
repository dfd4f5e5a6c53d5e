// Needles as drawn: at each table value the needle points at the table's
// point, a two-point table sweeps the full circle, turn limits hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render_support.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using render_test::angle_between;
using render_test::PanelTest;
using render_test::white_direction;

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

class Needles : public PanelTest {
 protected:
  void set(std::uint32_t token, double v) { host.sim().set(token, v); }
};

// The Dial's white needle is on the table 0 up, 50 right, 100 down, 150 left
// about the pivot (100, 100); the other two needles are turned out of the way.
TEST_F(Needles, AtEachTableValueTheNeedlePointsAtItsPoint) {
  struct Case {
    double value;
    double point_x, point_y;  // where it must point, in gauge pixels
  };
  const Case cases[] = {{0, 100, 20},  {50, 180, 100}, {100, 100, 180}, {150, 20, 100},
                        {25, 180, 20}, {75, 180, 180}, {-10, 100, 20},  {400, 20, 100}};
  struct Placing {
    int x, y, width;
  };
  for (const Placing at : {Placing{0, 0, 200}, Placing{20, 30, 150}, Placing{5, 5, 290}}) {
    one_gauge("RenderFixture!Dial", at.x, at.y, at.width, 300, 300);
    const double scale = at.width / 200.0;
    set(902, 625);   // down-left
    set(903, -135);  // up-left
    for (const Case& c : cases) {
      SCOPED_TRACE("value " + std::to_string(c.value) + " at width " + std::to_string(at.width));
      set(901, c.value);
      const render::Image img = frame_and_render();
      const double cx = at.x + 100.5 * scale, cy = at.y + 100.5 * scale;
      const double drawn = white_direction(img, cx, cy, 12 * scale);
      const double expected = std::atan2(c.point_y - 100, c.point_x - 100) * kDegrees;
      EXPECT_NEAR(angle_between(drawn, expected), 0, 1.0);
    }
    host.windows().close(0);
  }
}

TEST_F(Needles, TwoPointsOnePixelApartSweepTheFullCircle) {
  host::Panel& p = one_gauge("RenderFixture!Dial", 0, 0, 200, 200, 200);
  host::GaugeDrawer& dial = *p.gauges()[0]->drawer;
  const double first = std::atan2(20 - 100, 101 - 100) * kDegrees;
  double previous = first - 1;
  for (double v : {0.0, 100.0, 250.0, 500.0, 750.0, 998.0, 999.0}) {
    set(902, v);
    p.frame({.scope = host::FrameScope::kEveryWindow});
    const double angle = dial.needle_angle(2);
    EXPECT_GT(angle, previous) << v;
    EXPECT_NEAR(angle, first + v / 999.0 * (360 - 0.72), 0.5) << v;
    previous = angle;
  }
  EXPECT_GT(previous - first, 359.0);
}

TEST_F(Needles, AltimeterHundredFootPointerSweepsTheFullCircle) {
  host::Panel& p = one_gauge("FlightInstruments!Altimetro", 0, 0, 307, 320, 320);
  host::GaugeDrawer& alt = *p.gauges()[0]->drawer;
  const std::size_t pointer_100ft = 4;  // face, card, 10 000 ft, 1 000 ft, 100 ft
  ASSERT_EQ(p.gauges()[0]->instance->elements()[pointer_100ft].record->resource_id, 307);
  const double top = std::atan2(41 - 150, 156 - 149) * kDegrees;
  struct Case {
    double feet, turned_deg;
  };
  for (const Case c : {Case{0, 0}, Case{250, 90}, Case{500, 180}, Case{750, 270}, Case{999, 359.5},
                       Case{1000, 0}, Case{4250, 90}}) {
    set(74, c.feet);
    p.frame({.scope = host::FrameScope::kEveryWindow});
    EXPECT_NEAR(alt.needle_angle(pointer_100ft) - top, c.turned_deg, 0.6) << c.feet << " ft";
  }
}

TEST_F(Needles, TurnLimitHoldsEachUpdateToItsDegreesAndTheFirstUpdateSetsAtOnce) {
  host::Panel& p = one_gauge("RenderFixture!Dial", 0, 0, 200, 200, 200);
  host::GaugeDrawer& dial = *p.gauges()[0]->drawer;
  set(903, 100);
  p.frame({.scope = host::FrameScope::kEveryWindow});
  EXPECT_DOUBLE_EQ(dial.needle_angle(3), 100);
  set(903, 80);
  for (double expected : {94.0, 88.0, 82.0, 80.0, 80.0}) {
    p.frame({.scope = host::FrameScope::kEveryWindow});
    EXPECT_DOUBLE_EQ(dial.needle_angle(3), expected);
  }
  // Drawing without an update does not move it.
  p.render_window(0);
  EXPECT_DOUBLE_EQ(dial.needle_angle(3), 80);
  // Values the host may hand over that are no angle leave it defined.
  for (double v : {std::nan(""), kInf, -kInf, 1e300}) {
    set(903, v);
    p.frame({.scope = host::FrameScope::kEveryWindow});
    EXPECT_TRUE(std::isfinite(dial.needle_angle(3)));
    p.render_window(0);
  }
}

}  // namespace
