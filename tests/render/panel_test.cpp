// Panels: clicks at window points of scaled gauges, configuration and
// scenario errors naming file and line, and the render commands' files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli_run.h"
#include "frame/call_conv.h"
#include "host/panel/scenario.h"
#include "render_support.h"

namespace {

using render_test::PanelTest;

class Panels : public PanelTest {};

// Clickable's area is the gauge box x 20..59, y 30..49; placed at (30, 40)
// at half size it covers window x 40..59, y 55..64.
TEST_F(Panels, ClickAtAWindowPointReachesTheAreaAtTheMatchingGaugePoint) {
  host::Panel& p = one_gauge("RenderFixture!Clickable", 30, 40, 50, 200, 200);
  struct Case {
    int x, y;
    bool hit;
  };
  for (const Case c :
       {Case{40, 55, true}, Case{59, 64, true}, Case{50, 60, true}, Case{39, 55, false},
        Case{60, 60, false}, Case{50, 54, false}, Case{50, 65, false}, Case{5, 5, false}}) {
    host_log.clear();
    const host::MouseResult r = p.press(0, c.x, c.y);
    p.release();
    EXPECT_EQ(r.hit, c.hit) << c.x << ", " << c.y;
    EXPECT_EQ(host_log.events().size(), c.hit ? 1u : 0u) << c.x << ", " << c.y;
    if (c.hit) {
      EXPECT_EQ(host_log.events()[0].id, 0x11001u);
    }
    const host::GaugeHit at = p.gauge_at(0, c.x, c.y);
    if (at.gauge) {
      // The gauge point under the window pixel's centre.
      EXPECT_EQ(at.x, (c.x - 30) * 2 + 1);
      EXPECT_EQ(at.y, (c.y - 40) * 2 + 1);
    }
  }
}

TEST_F(Panels, TopmostGaugeWithAnAreaTakesTheClick) {
  // A black toggle over the clickable face takes clicks in its own area only.
  host::Panel& p = make_panel(
      "[Window Titles]\nWindow00=Test\n[Window00]\nident=0\nsize_mm=200,200\n"
      "gauge00=RenderFixture!Clickable, 0, 0, 100\ngauge01=EngineSwitches!Toggle10, 0, 0, 25\n");
  host.windows().close(10);
  p.press(0, 10, 10);
  p.release();
  EXPECT_TRUE(host.windows().is_shown(10));
  EXPECT_TRUE(host_log.events().empty());
  p.press(0, 30, 45);
  p.release();
  ASSERT_EQ(host_log.events().size(), 1u);
}

// The reader's own errors are in panel_config_test.cpp; these are found
// when the panel places its gauges.
TEST_F(Panels, GaugeThatCannotBePlacedNamesFileAndLine) {
  struct Case {
    const char* gauge_line;
    const char* message;
  };
  const Case cases[] = {
      {"gauge00=RenderFixture!NoSuch, 0, 0, 10",
       "test.cfg:6: module RenderFixture has no gauge 'NoSuch'"},
      {"gauge00=NoModule!Dial, 0, 0, 10", "test.cfg:6: "},
  };
  for (const Case& c : cases) {
    try {
      make_panel(std::string("[Window Titles]\nWindow00=A\n[Window00]\nident=0\nsize_mm=10,10\n") +
                 c.gauge_line + "\n");
      ADD_FAILURE() << "accepted: " << c.gauge_line;
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(Panels, ScenarioSetsClicksAndNamesTheLineOfAFault) {
  host::Panel& p = one_gauge("RenderFixture!Clickable", 0, 0, 100, 100, 100);
  std::ostringstream out;
  host::Scenario scenario(p, out);
  std::istringstream good(
      "set 904 2  # a comment\nframe 2\nclick RenderFixture!Clickable 25 35\n"
      "click-window 0 25 35\nselect 3\nwindow 45 shown\n");
  scenario.run_stream(good, "good.txt");
  EXPECT_EQ(host.sim().get(904), 2);
  EXPECT_EQ(host_log.events().size(), 2u);
  EXPECT_TRUE(host.windows().is_shown(45));
  for (const char* bad : {"set 904\n", "frame -1\n", "click Nope!Gauge 1 1\n", "jump\n",
                          "set x 1\n", "click-window 77 1 1\n", "window 1 open\n"}) {
    std::istringstream in(std::string("set 904 1\n") + bad);
    try {
      scenario.run_stream(in, "bad.txt");
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const host::HostError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("bad.txt:2: ", 0), 0u) << e.what();
    }
  }
}

// What reached the watched gauge's callback: each service code, with the
// number of draw commands in the frame's list at the time.
struct Reached {
  std::int32_t code;
  std::size_t commands;
  bool operator==(const Reached&) const = default;
};
std::vector<Reached> g_reached;
std::function<std::size_t()> g_frame_commands;

void GAUGE_CALL watch_callback(gauge::GaugeHeader*, std::int32_t code, std::uint32_t) {
  g_reached.push_back({code, g_frame_commands ? g_frame_commands() : 0});
}

// One frame of a placed gauge runs gauge callbacks 6 and 7 around its update
// and 10 and 11 around its drawing, whoever drives the frame.
TEST_F(Panels, OneFrameCallsUpdateAndDrawCodesInOrderWhoeverDrivesIt) {
  host::Panel& p = one_gauge("RenderFixture!Clickable", 0, 0, 100, 100, 100);
  auto& header = const_cast<gauge::GaugeHeader&>(*p.gauges()[0]->instance->header());
  const gauge::GaugeCallback own_callback = header.callback;
  header.callback = watch_callback;
  std::ostringstream out;
  struct Driver {
    const char* name;
    std::function<void()> frame;
  } const drivers[] = {
      {"panel scenario", [&] { host::Scenario(p, out).run_line("frame", "s", 1); }},
      {"panel", [&] { p.frame({.scope = host::FrameScope::kEveryWindow}); }},
      {"host", [&] { host.frame(); }},
  };
  const std::vector<Reached> update_then_draw = {{6, 0}, {7, 0}, {10, 0}, {11, 0}};
  for (const Driver& d : drivers) {
    g_reached.clear();
    d.frame();
    EXPECT_EQ(g_reached, update_then_draw) << d.name;
  }
  // A frame that draws records each gauge between its 10 and 11: nothing
  // of the gauge is in its list at 10, its face is at 11.
  g_reached.clear();
  host::PanelPicture picture(p, 100);
  host::PanelPicture* const pictures[] = {&picture};
  g_frame_commands = [&] { return picture.gauge_commands(0).size(); };
  p.frame({.scope = host::FrameScope::kEveryWindow, .pictures = pictures});
  g_frame_commands = nullptr;
  const std::vector<Reached> drawn_between = {
      {6, 0}, {7, 0}, {10, 0}, {11, picture.gauge_commands(0).size()}};
  EXPECT_EQ(g_reached, drawn_between);
  EXPECT_GT(picture.gauge_commands(0).size(), 0u);
  header.callback = own_callback;
}

using test_support::cli;
using test_support::CliRun;

// Windows that no gauge reaches (a repeated ident, a word for an ident) are
// drawn to files named by their window numbers, so that none overwrites
// another; render says which window answers the repeated ident.
TEST(RenderCli, WindowsNoGaugeReachesGetFilesOfTheirOwn) {
  namespace fs = std::filesystem;
  const fs::path dir = "render-cli-unreachable-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "panel.cfg")
      << "[Window Titles]\nWindow00=Main\nWindow01=Zoom\nWindow02=Zoom\nWindow03=Word\n"
         "[Window00]\nsize_mm=300,200\n"
         "[Window01]\nident=1001\nsize_mm=40,40\n"
         "[Window02]\nident=1001\nsize_mm=50,50\n"  // its ident on line 12
         "[Window03]\nident=ZOOM_PANEL\nsize_mm=60,60\n";
  const CliRun r = cli({"render", "--gauges", "test-gauges", "--panel",
                        (dir / "panel.cfg").string(), "--out", (dir / "windows").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* file : {"0-main.png", "1001-zoom.png", "Window02-zoom.png", "Window03-word.png"})
    EXPECT_TRUE(fs::exists(dir / "windows" / file)) << file;
  EXPECT_NE(r.out.find("panel.cfg:12: note: ident 1001 of Window02 'Zoom' is also the ident of "
                       "Window01 'Zoom' (line 9)"),
            std::string::npos)
      << r.out;
}

TEST(RenderCli, RendersEveryWindowAndLeavesNoFileOnAFault) {
  namespace fs = std::filesystem;
  const fs::path dir = "render-cli-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream(dir / "panel.cfg")
        << "[Window Titles]\nWindow00=Main\nWindow01=Zoom\n"
           "[Window00]\nident=0\nsize_mm=300,200\ngauge00=RenderFixture!Dial, 0, 0, 200\n"
           "[Window01]\nident=1001\nsize_mm=400,400\ngauge00=RenderFixture!Dial, 0, 0, 400\n";
    std::ofstream(dir / "state.txt") << "set 901 50\nframe\n";
    std::ofstream(dir / "broken.txt") << "set 901 50\nset 902\n";
  }
  const std::string panel = (dir / "panel.cfg").string();
  CliRun r = cli({"render", "--gauges", "test-gauges", "--panel", panel, "--scenario",
                  (dir / "state.txt").string(), "--set", "902=10", "--main",
                  (dir / "main.png").string(), "--out", (dir / "windows").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "main.png"));
  EXPECT_TRUE(fs::exists(dir / "windows" / "0-main.png"));
  EXPECT_TRUE(fs::exists(dir / "windows" / "1001-zoom.png"));
  EXPECT_NE(r.out.find((dir / "main.png").string()), std::string::npos);

  r = cli({"render-gauge", "RenderFixture!Dial", "--gauges", "test-gauges", "--width", "100",
           "--out", (dir / "dial.png").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "dial.png"));

  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  const Bad bad[] = {
      {{"render", "--gauges", "test-gauges", "--panel", panel, "--scenario",
        (dir / "broken.txt").string(), "--main", (dir / "never.png").string()},
       "broken.txt:2: "},
      {{"render", "--panel", (dir / "missing.txt").string(), "--main",
        (dir / "never.png").string()},
       "missing.txt"},
      {{"render", "--gauges", "test-gauges", "--panel", panel, "--set", "902", "--main",
        (dir / "never.png").string()},
       "--set TOKEN=VALUE"},
      {{"render", "--panel", panel}, "--out DIR or --main PNG"},
      {{"render-gauge", "RenderFixture!Nope", "--gauges", "test-gauges", "--out",
        (dir / "never.png").string()},
       "no gauge 'Nope'"},
      // A zoom beyond what a window can hold is refused before anything is scaled.
      {{"render-gauge", "RenderFixture!Dial", "--gauges", "test-gauges", "--width", "8192", "--out",
        (dir / "never.png").string()},
       "width 8192 out of range"},
  };
  for (const Bad& b : bad) {
    r = cli(b.args);
    EXPECT_EQ(r.code, 1) << b.message;
    EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
  }
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) {
      const std::string ext = entry.path().extension().string();
      EXPECT_TRUE(ext == ".txt" || ext == ".cfg" || ext == ".png") << entry.path();
    }
}

}  // namespace
