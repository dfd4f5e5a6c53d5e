// The window toggle gauges of EngineSwitches, clicked through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// An empty fixture, giving these tests their own suite name on HostTest.
class WindowToggles : public HostTest {};

// One gauge that toggles a single window: its name, the window ident it toggles, and the bitmap
// resource it shows.
struct SingleToggle {
  const char* gauge;
  std::uint32_t ident;
  std::int32_t bitmap;
};

// Ten gauges; Toggle65 alone shows bitmap 354 and the rest show 352.
const SingleToggle kSingleToggles[] = {
    {"Toggle10", 10, 352}, {"Toggle20", 20, 352},   {"Toggle30", 30, 352}, {"Toggle40", 40, 352},
    {"Toggle45", 45, 352}, {"Toggle50", 50, 352},   {"Toggle55", 55, 352}, {"Toggle65", 65, 354},
    {"Toggle25", 25, 352}, {"Toggle200", 200, 352},
};

TEST_F(WindowToggles, EachGaugeIsOneImageWithOne49PixelClickArea) {
  host::LoadedModule& m = host.load_module("EngineSwitches");
  std::vector<std::string> names;
  for (const gauge::GaugeHeader* g : m.gauges()) names.push_back(g->name);
  const std::vector<std::string> toggles = {"Toggle10", "Toggle20",  "Toggle30",   "Toggle40",
                                            "Toggle45", "Toggle50",  "Toggle55",   "Toggle65",
                                            "Toggle25", "Toggle200", "ToggleOpen", "ToggleClose"};
  // In their order, wherever the module's other gauges stand around them.
  auto it = std::search(names.begin(), names.end(), toggles.begin(), toggles.end());
  // The search returns the end of the list unless all twelve names stand back to back in this
  // order.
  ASSERT_NE(it, names.end());

  for (const std::string& name : toggles) {
    SCOPED_TRACE(name);
    const gauge::GaugeHeader* g = m.find_gauge(name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->default_width_mm, 30u);
    EXPECT_EQ(g->callback, nullptr);
    // The root is a plain static image at 0,0 with no children and no failure records, so the
    // gauge draws one picture.
    const gauge::ElementHeader* root = g->elements[0];
    EXPECT_EQ(root->kind, gauge::kStaticImage);
    EXPECT_EQ(root->resource_id, name == "Toggle65" ? 354 : 352);
    EXPECT_EQ(root->position_x, 0);
    EXPECT_EQ(root->position_y, 0);
    EXPECT_EQ(root->image_flags, 0x1u);
    EXPECT_EQ(root->children, nullptr);
    EXPECT_EQ(root->failures, nullptr);
    // Four records: a blank parent, one 49 by 49 child that has a handler and no event, an
    // end-parent record and the end record.
    const gauge::MouseRect* a = g->mouse_areas;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0].type, gauge::kMouseParent);
    EXPECT_EQ(a[0].x | a[0].y | a[0].width | a[0].height, 0);
    EXPECT_EQ(a[0].cursor, -1);
    EXPECT_EQ(a[0].help_id, 0u);
    EXPECT_EQ(a[1].type, gauge::kMouseChild);
    EXPECT_EQ(a[1].x, 0);
    EXPECT_EQ(a[1].y, 0);
    EXPECT_EQ(a[1].width, 49);
    EXPECT_EQ(a[1].height, 49);
    EXPECT_EQ(a[1].cursor, 5);
    EXPECT_EQ(a[1].flags, 0x20000000u);
    EXPECT_EQ(a[1].event_id, 0u);
    EXPECT_NE(a[1].handler, nullptr);
    EXPECT_EQ(a[2].type, gauge::kMouseEndParent);
    EXPECT_EQ(a[2].cursor, -1);
    EXPECT_EQ(a[3].type, gauge::kMouseEnd);
    EXPECT_EQ(a[3].cursor, -1);
  }
}

// The click at 10,10 shows the window and the one at 48,48 hides it again; exactly two toggle
// calls must be made and no key event sent.
TEST_F(WindowToggles, EachSingleToggleTogglesItsOwnWindowAndNothingElse) {
  for (const SingleToggle& t : kSingleToggles) {
    SCOPED_TRACE(t.gauge);
    host::GaugeInstance& g = place("EngineSwitches", t.gauge);
    host_log.clear();
    EXPECT_TRUE(host.click(g, 10, 10).hit);
    EXPECT_TRUE(host.windows().is_shown(t.ident));
    host.click(g, 48, 48);
    EXPECT_FALSE(host.windows().is_shown(t.ident));
    EXPECT_EQ(call_texts(),
              (std::vector<std::string>{"panel_window_toggle(" + std::to_string(t.ident) + ")",
                                        "panel_window_toggle(" + std::to_string(t.ident) + ")"}));
    EXPECT_TRUE(host_log.events().empty());
  }
}

TEST_F(WindowToggles, TheClickAreaEndsAt48) {
  host::GaugeInstance& g = place("EngineSwitches", "Toggle65");  // bitmap only 19 x 19
  host_log.clear();
  // Per the gauge comment, the bitmap is only 19 by 19, yet the area still covers 0 to 48 on both
  // axes.
  EXPECT_TRUE(host.click(g, 48, 48).hit);
  EXPECT_TRUE(host.click(g, 0, 0).hit);
  EXPECT_FALSE(host.click(g, 49, 49).hit);
  EXPECT_FALSE(host.click(g, 49, 0).hit);
  EXPECT_FALSE(host.click(g, 0, 49).hit);
  EXPECT_FALSE(host.click(g, -1, 10).hit);
  // Only the two hits reach the handler, so only two host calls are logged.
  EXPECT_EQ(host_log.calls().size(), 2u);
}

// Seventeen idents are closed in a fixed order whatever their state, and then 25 is opened; the
// windows not in the list (10, 30, 50, 55, 65, 1002, 1011) stay shown.
TEST_F(WindowToggles, ToggleOpenClosesSeventeenWindowsInOrderThenOpens25) {
  host::GaugeInstance& g = place("EngineSwitches", "ToggleOpen");
  for (std::uint32_t id : {10u, 30u, 50u, 55u, 65u, 1002u, 1011u, 40u, 1012u})
    host.windows().declare(id, true);
  host.windows().declare(25, false);
  const std::vector<std::string> expected = {
      "panel_window_close_ident(0)",    "panel_window_close_ident(20)",
      "panel_window_close_ident(225)",  "panel_window_close_ident(1001)",
      "panel_window_close_ident(85)",   "panel_window_close_ident(1003)",
      "panel_window_close_ident(1004)", "panel_window_close_ident(1005)",
      "panel_window_close_ident(1006)", "panel_window_close_ident(1007)",
      "panel_window_close_ident(1008)", "panel_window_close_ident(1009)",
      "panel_window_close_ident(1010)", "panel_window_close_ident(1012)",
      "panel_window_close_ident(40)",   "panel_window_close_ident(45)",
      "panel_window_close_ident(200)",  "panel_window_open_ident(25)"};
  for (int click = 0; click < 2; ++click) {  // the second click leaves 25 open
    host_log.clear();
    host.click(g, 20, 20);
    // The second click makes the same calls even though 25 is already open.
    EXPECT_EQ(call_texts(), expected);
    EXPECT_TRUE(host.windows().is_shown(25));
    EXPECT_FALSE(host.windows().is_shown(40));
    EXPECT_FALSE(host.windows().is_shown(1012));
    for (std::uint32_t untouched : {10u, 30u, 50u, 55u, 65u, 1002u, 1011u})
      EXPECT_TRUE(host.windows().is_shown(untouched)) << untouched;
  }
}

// Windows 20 and 25 are closed, then 65 is opened, and window 0 is opened last.
TEST_F(WindowToggles, ToggleCloseOpensWindowZeroLast) {
  host::GaugeInstance& g = place("EngineSwitches", "ToggleClose");
  host.windows().declare(20, true);
  host.windows().declare(25, true);
  host_log.clear();
  host.click(g, 1, 1);
  EXPECT_EQ(call_texts(), (std::vector<std::string>{
                              "panel_window_close_ident(20)", "panel_window_close_ident(25)",
                              "panel_window_open_ident(65)", "panel_window_open_ident(0)"}));
  EXPECT_FALSE(host.windows().is_shown(20));
  EXPECT_FALSE(host.windows().is_shown(25));
  EXPECT_TRUE(host.windows().is_shown(65));
  EXPECT_TRUE(host.windows().is_shown(0));
}

TEST_F(WindowToggles, HandlersReturnTheLastServiceResultUnchanged) {
  std::vector<std::string> all = {"ToggleOpen", "ToggleClose"};
  for (const SingleToggle& t : kSingleToggles) all.push_back(t.gauge);
  // The result each handler returns must equal whatever the window service returned, for positive,
  // negative and large values alike.
  for (std::int32_t result : {0, 1, -7, 0x12345678}) {
    host.window_service_result = result;
    for (const std::string& name : all) {
      host::GaugeInstance& g = place("EngineSwitches", name);
      EXPECT_EQ(host.click(g, 5, 5).handler_result, result) << name;
      // The gauge is removed, so the next place starts from a fresh instance.
      host.remove_gauge(g);
    }
  }
}

}  // namespace
