// PanelT and PanelL through the host: the lit lenses, the fuel selector
// shared with SystemsPanel, and the close buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// Places PanelT, PanelC and PanelL on the host bench and checks what their elements show after an
// update or a frame, and what clicks on their areas hit, send and toggle. host_log is cleared just
// before the actions a test compares, so placing the gauges adds nothing to what it checks.
class ViewPanels : public HostTest {};

TEST_F(ViewPanels, LensesLightWithThePanelLights) {
  host::GaugeInstance& g = place("PanelViews", "PanelT");
  // Each frame is the variable minus 1: 1 gives 0, 2 gives 1 and 0.5 gives -0.5, and both lenses
  // show it.
  const struct { double lights, frame; } cases[] = {{1, 0}, {0, -1}, {2, 1}, {0.5, -0.5}};
  for (const auto& c : cases) {
    host.sim().set(10, c.lights);
    host.update(g);
    EXPECT_EQ(g.element(1).value, c.frame) << c.lights;
    EXPECT_EQ(g.element(2).value, c.frame) << c.lights;
  }
}

TEST_F(ViewPanels, LensClicksToggleThePanelLights) {
  host::GaugeInstance& g = place("PanelViews", "PanelT");
  host.sim().set(10, 0);
  host_log.clear();
  // (260, 212) is the first lens area's top-left corner, and (316, 159) is the second area's
  // bottom-right pixel, since that area starts at (187, 58) and is 130 by 102.
  EXPECT_TRUE(host.click(g, 260, 212).hit);
  EXPECT_EQ(host.sim().get(10), 1);
  host.update(g);
  EXPECT_EQ(g.element(1).value, 0);  // lit
  EXPECT_TRUE(host.click(g, 316, 159).hit);
  EXPECT_EQ(host.sim().get(10), 0);
  // The same event is sent both times while the variable goes 0, 1, 0, so one event toggles it
  // each way.
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x100D6, 0x100D6}));
  EXPECT_FALSE(host.click(g, 186, 58).hit);
  // One past the first area's far corner: 260 + 190 and 212 + 160.
  EXPECT_FALSE(host.click(g, 450, 372).hit);
}

TEST_F(ViewPanels, BothFuelSelectorsShowTheSameHandle) {
  host::GaugeInstance& wall = place("PanelLeft", "PanelL");
  host::GaugeInstance& cockpit = place("SystemsPanel", "Fuel_SelectorVC");
  const struct {
    double position, frame;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {7, 1}, {-1, 1}, {-3, 1}, {2147483647, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    host.sim().set(307, c.position);
    // One frame updates both placed gauges, which read the same variable 307.
    host.frame();
    EXPECT_EQ(wall.element(1).value, c.frame);
    EXPECT_EQ(cockpit.element(1).value, c.frame);
  }
}

TEST_F(ViewPanels, FuelSelectorWallAreas) {
  host::GaugeInstance& g = place("PanelLeft", "PanelL");
  expect_clicks_select_frames(g, 1,
                              {{103, 200, 0x101A3, 0},
                               {329, 159, 0x101A5, 1},
                               {439, 259, 0x101A6, 2},
                               {222, 269, 0x101A3, 0},
                               {250, 40, 0x101A5, 1},
                               {320, 190, 0x101A6, 2}});
  // x 102 is just left of the first area, and x 330 is just right of the second, which spans 250
  // to 329.
  EXPECT_FALSE(host.click(g, 102, 200).hit);
  EXPECT_FALSE(host.click(g, 330, 100).hit);
}

TEST_F(ViewPanels, CloseButtonsToggleTheirOwnWindows) {
  const struct {
    const char* module;
    const char* gauge;
    int x, y, size;
    std::uint32_t window;
  } buttons[] = {{"PanelViews", "PanelT", 440, 22, 50, 200},
                 {"PanelViews", "PanelC", 429, 27, 46, 45},
                 {"PanelLeft", "PanelL", 430, 23, 46, 40}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.gauge);
    host::GaugeInstance& g = place(b.module, b.gauge);
    host.windows().declare(b.window, false);
    host.window_service_result = -3;
    host_log.clear();
    EXPECT_EQ(host.click(g, b.x, b.y).handler_result, -3);
    EXPECT_TRUE(host.windows().is_shown(b.window));
    // The square's far pixel, b.size - 1 from the corner, still hits; b.x + b.size misses.
    EXPECT_EQ(host.click(g, b.x + b.size - 1, b.y + b.size - 1).handler_result, -3);
    EXPECT_FALSE(host.windows().is_shown(b.window));
    const std::string toggle = "panel_window_toggle(" + std::to_string(b.window) + ")";
    EXPECT_EQ(call_texts(), (std::vector<std::string>{toggle, toggle}));
    EXPECT_FALSE(host.click(g, b.x + b.size, b.y).hit);
    EXPECT_TRUE(host_log.events().empty());
  }
}

}  // namespace
