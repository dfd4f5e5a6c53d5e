// Controls through the host: dragging the throttle and mixture knobs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// Drives the Controls gauge with press, drag and release and checks the key events each drag
// report sends. The left area, x 0 to 249, moves the throttle and the right, x 260 to 459, the
// mixture. Each report compares its y with the previous point: a smaller y sends the increase, and
// an equal or larger y sends the decrease.
constexpr std::uint32_t kThrottleUp = 0x1003E;
constexpr std::uint32_t kThrottleDown = 0x10042;
constexpr std::uint32_t kMixtureUp = 0x100EF;
constexpr std::uint32_t kMixtureDown = 0x100F1;

class ThrottleMixture : public HostTest {
 protected:
  host::GaugeInstance& controls() { return place("PanelViews", "Controls"); }

  // Press at (x, y0), then drag through the given y positions at the same x.
  std::vector<std::uint32_t> drag(host::GaugeInstance& g, int x, int y0, std::vector<int> ys) {
    host_log.clear();
    host.press(g, x, y0);
    for (int y : ys) host.drag_to(x, y);
    host.release();
    return event_ids();
  }
};

TEST_F(ThrottleMixture, APressAloneSendsNothing) {
  host::GaugeInstance& g = controls();
  EXPECT_TRUE(drag(g, 100, 300, {}).empty());
  EXPECT_TRUE(drag(g, 300, 300, {}).empty());
  EXPECT_TRUE(host_log.calls().empty());
}

TEST_F(ThrottleMixture, EachReportSendsOneEventByItsDirection) {
  host::GaugeInstance& g = controls();
  EXPECT_EQ(drag(g, 100, 300, {280, 260, 240, 220, 200}),
            std::vector<std::uint32_t>(5, kThrottleUp));
  EXPECT_EQ(drag(g, 100, 200, {220, 240, 260, 280, 300}),
            std::vector<std::uint32_t>(5, kThrottleDown));
  // 399 after 400 sends an increase even though it is larger than the press's 300, so each report
  // compares with the last report, not the press.
  EXPECT_EQ(drag(g, 300, 300, {250, 50, 400, 399}),
            (std::vector<std::uint32_t>{kMixtureUp, kMixtureUp, kMixtureDown, kMixtureUp}));
  for (const host::SentEvent& e : host_log.events()) {
    EXPECT_EQ(e.value, 0u);
    EXPECT_TRUE(e.from_module);
  }
}

TEST_F(ThrottleMixture, AnUnchangedYSendsTheDecrease) {
  host::GaugeInstance& g = controls();
  host_log.clear();
  host.press(g, 100, 300);
  // An equal y is not smaller, so both sideways moves send the decrease.
  host.drag_to(150, 300);  // sideways only
  host.drag_to(120, 300);
  host.release();
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{kThrottleDown, kThrottleDown}));
}

TEST_F(ThrottleMixture, EveryPressStartsAfresh) {
  host::GaugeInstance& g = controls();
  drag(g, 100, 100, {50});
  // The next drag compares with its own press, not with the last drag's end.
  EXPECT_EQ(drag(g, 100, 400, {300}), (std::vector<std::uint32_t>{kThrottleUp}));
  // Press at 50 and a report at 60: a larger y sends the decrease.
  EXPECT_EQ(drag(g, 300, 50, {60}), (std::vector<std::uint32_t>{kMixtureDown}));
}

TEST_F(ThrottleMixture, EachKnobMovesOnlyItsOwnLever) {
  host::GaugeInstance& g = controls();
  host.sim().set(128, 8000);
  host.sim().set(130, 16383);
  // x 10 lies in the throttle area, so the rising reports raise variable 128 and leave 130 alone.
  drag(g, 10, 400, {300, 200, 100});
  EXPECT_GT(host.sim().get(128), 8000);
  EXPECT_EQ(host.sim().get(130), 16383);
  drag(g, 459, 20, {40, 60});
  EXPECT_LT(host.sim().get(130), 16383);
  const double throttle = host.sim().get(128);
  // The knobs follow their own levers.
  host.update(g);
  // The mixture knob, element 1, takes variable 130 for both x and y, and element 2 takes the
  // throttle's 128, as in the slider records of Controls.
  EXPECT_EQ(g.element(1).x, host.sim().get(130));
  EXPECT_EQ(g.element(1).y, host.sim().get(130));
  EXPECT_EQ(g.element(2).x, throttle);
  EXPECT_EQ(g.element(2).y, throttle);
}

TEST_F(ThrottleMixture, DragAreas) {
  host::GaugeInstance& g = controls();
  for (auto [x, y] : {std::pair{0, 10}, {249, 469}, {260, 10}, {459, 469}})
    EXPECT_TRUE(host.click(g, x, y).hit) << x << "," << y;
  // These points lie just above y 10, in the gap from x 250 to 259, right of x 459 and below y
  // 469.
  for (auto [x, y] : {std::pair{0, 9}, {250, 100}, {259, 100}, {460, 100}, {100, 470}})
    EXPECT_FALSE(host.click(g, x, y).hit) << x << "," << y;
  EXPECT_TRUE(host_log.events().empty());
}

}  // namespace
