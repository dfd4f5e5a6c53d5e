// The live panel without its network: what each frame sends to the tabs.
#include "live/live_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "cli/serve_command.h"
#include "frame/sim_vars.h"
#include "host/core/host_log.h"
#include "live/flight_controls.h"
#include "live/help_texts.h"
#include "live/mouse_map.h"
#include "live/window_thumbnail.h"
#include "picture_reader.h"

namespace {

namespace var = gauge::var;

constexpr double kFrame = 1.0 / 60;

// A tab's copy of the picture, put together from the pictures it is sent;
// each picture is taken at once, as a page that keeps up takes it.
struct TabPicture {
  std::map<host::WindowKey, render::Image> windows;  // at 100%
  std::vector<std::string> texts;
  std::vector<picture_test::ReadPatch> patches;  // of every picture, in order
  std::vector<int> zooms_percent;                // of every picture, in order
  int pictures = 0;

  void take(const live::Outgoing& o, live::LivePanel& live) {
    if (!o.binary) {
      texts.push_back(o.bytes());
      return;
    }
    const auto picture = picture_test::read_picture(o.bytes());
    ASSERT_TRUE(picture);
    ++pictures;
    zooms_percent.push_back(picture->zoom_percent);
    for (const picture_test::ReadPatch& p : picture->patches) {
      patches.push_back(p);
      if (picture->zoom_percent != 100) continue;
      const host::WindowConfig* config = live.panel().config().window(p.ident);
      ASSERT_TRUE(config);
      render::Image& image = windows[p.ident];
      if (image.empty()) image = render::Image(config->width, config->height);
      ASSERT_LE(p.x + p.pixels.width(), image.width());
      ASSERT_LE(p.y + p.pixels.height(), image.height());
      for (int row = 0; row < p.pixels.height(); ++row)
        std::memcpy(image.row(p.y + row) + p.x * 4, p.pixels.row(row),
                    std::size_t(p.pixels.width()) * 4);
    }
    EXPECT_FALSE(
        live.receive(o.tab, "took " + std::to_string(picture->serial), live.panel().time().now_s));
  }
};

class LivePanelTest : public ::testing::Test {
 protected:
  LivePanelTest() : panel_(host_, host::panel_config_named("default")), live_(panel_, presets()) {}

  static std::vector<live::Preset> presets() {
    std::vector<live::Preset> out;
    for (const auto& p : live::builtin_presets()) out.push_back({p.name, p.scenario});
    return out;
  }

  // Runs a frame and hands each tab its messages.
  std::map<live::TabId, TabPicture> frame(double at_s) {
    live_.frame(at_s);
    return deliver();
  }
  std::map<live::TabId, TabPicture> deliver() {
    std::map<live::TabId, TabPicture> got;
    for (const live::Outgoing& o : live_.take_outgoing()) got[o.tab].take(o, live_);
    return got;
  }

  // A child area of the main window under a parent area with this help id:
  // the n-th from the left.
  live::MapArea area_under(std::uint32_t help_id, std::size_t n) {
    const auto areas = live::window_mouse_map(panel_, 0);
    const live::MapArea* parent = nullptr;
    for (const auto& a : areas)
      if (a.help_id == help_id) parent = &a;
    EXPECT_TRUE(parent) << std::hex << help_id;
    std::vector<live::MapArea> children;
    for (const auto& a : areas)
      if (a.cursor != live::Cursor::kNone && parent && a.x >= parent->x && a.y >= parent->y &&
          a.x + a.width <= parent->x + parent->width &&
          a.y + a.height <= parent->y + parent->height)
        children.push_back(a);
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_LT(n, children.size());
    return n < children.size() ? children[n] : live::MapArea{};
  }
  // When a message comes in, unless a test says otherwise: at the last frame.
  double last_frame_s() { return live_.panel().time().now_s; }
  std::string press_at(const live::MapArea& a) {
    return "press 0 " + std::to_string(a.x + a.width / 2) + " " +
           std::to_string(a.y + a.height / 2);
  }

  host::Host host_;
  host::HostLog host_log_{host_};
  host::Panel panel_;
  live::LivePanel live_;
};

TEST_F(LivePanelTest, AFrameWithNothingChangedSendsNothing) {
  const live::TabId tab = live_.connect();
  auto first = frame(0);
  EXPECT_EQ(first[tab].pictures, 1);
  // Less than one tick and no whole second later: nothing the gauges draw moved.
  EXPECT_TRUE(frame(kFrame).empty());
  EXPECT_TRUE(frame(2 * kFrame).empty());
}

TEST_F(LivePanelTest, EachShownGaugeIsDrawnBetweenItsCallbacks10And11) {
  const live::TabId tab = live_.connect();
  frame(0);
  std::map<const host::GaugeInstance*, std::vector<std::int32_t>> order;
  host_.on_gauge_callback = [&](const host::GaugeInstance& g, std::int32_t code) {
    order[&g].push_back(code);
  };
  // A click changes the COM drum; the frame draws the gauge anew.
  live_.receive(tab, press_at(area_under(0xA701, 1)), last_frame_s());
  live_.receive(tab, "release", last_frame_s());
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(frame(kFrame)[tab].patches.size(), 1u);
  host_.on_gauge_callback = {};
  int hidden = 0;
  for (const auto& g : panel_.gauges()) {
    SCOPED_TRACE(g->config->name.gauge);
    if (host_.windows().is_shown(g->window->ident)) {
      EXPECT_EQ(order[g->instance], (std::vector<std::int32_t>{6, 7, 10, 11}));
    } else {
      EXPECT_EQ(order.count(g->instance), 0u);
      ++hidden;
    }
  }
  EXPECT_GT(hidden, 0);
}

TEST_F(LivePanelTest, AClickRedrawsOnlyTheGaugeItChanged) {
  const live::TabId tab = live_.connect();
  frame(0);
  const host::PlacedGauge* radio = panel_.find("RadioStack", "radioMain");
  const std::uint32_t code = host_.sim().get_code(var::kCom1Active);
  EXPECT_FALSE(live_.receive(tab, press_at(area_under(0xA701, 1)), last_frame_s()));
  EXPECT_FALSE(live_.receive(tab, "release", last_frame_s()));
  const TabPicture got = frame(kFrame)[tab];
  // The drums that turned, within the radio's rectangle.
  ASSERT_EQ(got.patches.size(), 1u);
  const picture_test::ReadPatch& p = got.patches[0];
  EXPECT_EQ(p.ident, 0u);  // window 0
  EXPECT_GE(p.x, radio->at.x);
  EXPECT_GE(p.y, radio->at.y);
  EXPECT_LE(p.x + p.pixels.width(), radio->at.x + radio->width);
  EXPECT_LE(p.y + p.pixels.height(), radio->at.y + radio->height);
  EXPECT_LT(p.pixels.width() * p.pixels.height(), radio->width * radio->height / 4);
  EXPECT_EQ(host_.sim().get_code(var::kCom1Active), code + 0x100);
  ASSERT_EQ(got.texts.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(got.texts[0])["values"]["23"], code + 0x100) << got.texts[0];
}

// The vars message of a tab: the raw values, and the pilot's value of every
// flight control that reads one of them.
nlohmann::json vars_message(const TabPicture& tab) {
  for (const std::string& text : tab.texts) {
    auto m = nlohmann::json::parse(text);
    if (m["type"] == "vars") return m;
  }
  ADD_FAILURE() << "no vars message";
  return {};
}

TEST_F(LivePanelTest, VarsMessagesCarryThePilotsValuesOfTheControlsThatChanged) {
  const live::TabId tab = live_.connect();
  frame(0);
  // The ADF's frequency changes two variables; the pilot reads one value.
  ASSERT_FALSE(live_.receive(tab, "set 16 1234.5", last_frame_s()));
  ASSERT_FALSE(live_.receive(tab, "set 416 185", last_frame_s()));
  const nlohmann::json changed = vars_message(frame(kFrame)[tab]);
  EXPECT_EQ(changed["values"].size(), 3u) << changed;
  ASSERT_EQ(changed["pilot"].size(), 2u) << changed;
  EXPECT_DOUBLE_EQ(changed["pilot"]["16"].get<double>(), 1234.5);
  EXPECT_DOUBLE_EQ(changed["pilot"]["416"].get<double>(), 185);
  EXPECT_DOUBLE_EQ(changed["values"]["416"].get<double>(), 644.67);

  // A new tab hears the pilot's value of every control whose variables are set.
  host_.sim().set_code(var::kCom1Active, 0x2252);
  const live::TabId second = live_.connect();
  const nlohmann::json all = vars_message(frame(2 * kFrame)[second]);
  std::set<std::string> expected;
  for (const live::FlightControl& c : live::flight_controls())
    for (const auto& [token, value] : host_.sim().variables())
      if (host::pilot_reads(*c.variable, token)) expected.insert(std::to_string(c.token));
  std::set<std::string> got;
  for (const auto& [token, value] : all["pilot"].items()) got.insert(token);
  EXPECT_EQ(got, expected);
  EXPECT_DOUBLE_EQ(all["pilot"]["23"].get<double>(), 122.52);
}

TEST_F(LivePanelTest, AGaugeAFailureMakesUnsteadyIsRedrawnAtItsTicks) {
  live_.connect();
  const host::PlacedGauge* suction = panel_.find("SystemsPanel", "Succion");
  ASSERT_TRUE(suction);
  TabPicture picture;
  // Runs a frame; whether a patch of the suction gauge's window covers it.
  auto suction_redrawn = [&](double at_s) {
    live_.frame(at_s);
    picture.patches.clear();
    for (const live::Outgoing& o : live_.take_outgoing()) picture.take(o, live_);
    bool redrawn = false;
    for (const picture_test::ReadPatch& p : picture.patches)
      redrawn |= p.ident == suction->window->ident && p.x >= suction->at.x &&
                 p.y >= suction->at.y && p.x + p.pixels.width() <= suction->at.x + suction->width &&
                 p.y + p.pixels.height() <= suction->at.y + suction->height;
    return redrawn;
  };
  const double tick_s = 1 / live::kTicksPerSecond;
  suction_redrawn(0);
  EXPECT_FALSE(suction_redrawn(1.5 * tick_s)) << "a steady needle is drawn again at a tick";
  host_.failed_keys = {2};  // vacuum: the suction needle shakes
  // A shake that happens to draw the needle where it was sends nothing; most
  // ticks move it.
  int redrawn = 0;
  for (int tick = 2; tick <= 9; ++tick) {
    SCOPED_TRACE(tick);
    redrawn += suction_redrawn((tick + 0.5) * tick_s);
    EXPECT_TRUE(picture.windows.at(suction->window->ident) ==
                panel_.render_window(suction->window->ident));
  }
  EXPECT_GE(redrawn, 5);
  EXPECT_FALSE(suction_redrawn(9.8 * tick_s)) << "redrawn within a tick";
}

TEST_F(LivePanelTest, PatchesKeepEveryTabsPictureEqualToAFullDrawing) {
  const live::TabId tab = live_.connect();
  TabPicture picture;
  std::set<std::uint32_t> shown;
  double t = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      live_.frame(t += kFrame);
      for (const auto& o : live_.take_outgoing()) picture.take(o, live_);
    }
  };
  auto expect_same = [&](const char* step) {
    SCOPED_TRACE(step);
    for (const host::WindowConfig& w : panel_.config().windows)
      if (host_.windows().is_shown(w.ident)) {
        ASSERT_TRUE(picture.windows.count(w.ident)) << w.ident;
        EXPECT_TRUE(picture.windows.at(w.ident) == panel_.render_window(w.ident)) << w.ident;
      }
  };
  run(1);
  expect_same("first frame");
  live_.receive(tab, press_at(area_under(0xA701, 1)), last_frame_s());
  live_.receive(tab, "release", last_frame_s());
  live_.receive(tab, "set 74 3120", last_frame_s());
  run(1);
  expect_same("click and altitude");
  live_.receive(tab, "open 1012", last_frame_s());
  live_.receive(tab, "open 85", last_frame_s());  // overlapping gauges drawn into one rectangle
  run(2);
  expect_same("windows opened");
  live_.receive(tab, "close 1012", last_frame_s());
  live_.receive(tab, "demo on", last_frame_s());
  run(40);
  expect_same("demo flight");
}

TEST_F(LivePanelTest, ANewTabOrANewZoomGetsTheWholePicture) {
  const live::TabId first = live_.connect();
  frame(0);
  const live::TabId second = live_.connect();
  auto got = frame(kFrame);
  EXPECT_EQ(got.count(first), 0u);
  ASSERT_EQ(got[second].windows.size(), 1u);  // the main window, whole
  EXPECT_EQ(got[second].patches.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(got[second].texts.front())["type"], "panel");

  EXPECT_FALSE(live_.receive(first, "zoom 200", last_frame_s()));
  live_.frame(2 * kFrame);
  bool whole_at_200 = false;
  for (const auto& o : live_.take_outgoing()) {
    EXPECT_EQ(o.tab, first);
    if (!o.binary) continue;
    const auto picture = picture_test::read_picture(o.bytes());
    ASSERT_TRUE(picture);
    whole_at_200 = picture->zoom_percent == 200 && picture->patches.size() == 1 &&
                   picture->patches[0].pixels.width() == 2800 &&
                   picture->patches[0].pixels.height() == 1600;
  }
  EXPECT_TRUE(whole_at_200);
}

TEST_F(LivePanelTest, ABadMessageGetsAnErrorReplyAndChangesNothing) {
  const live::TabId tab = live_.connect();
  const live::TabId other = live_.connect();
  frame(0);
  // "zoom 400": the shipped main window at 400% is beyond what the renderer
  // scales to; refused here, it can no longer stop the frames for every tab.
  double t = 0;
  for (const char* bad : {"press 0 5000 5", "set 23 99", "zoom 0", "close 7", "zoom 400"}) {
    SCOPED_TRACE(bad);
    frame(t += kFrame);
    const auto error = live_.receive(tab, bad, last_frame_s());
    ASSERT_TRUE(error);
    const auto replies = live_.take_outgoing();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tab, tab);
    EXPECT_EQ(nlohmann::json::parse(replies[0].bytes()),
              (nlohmann::json{{"type", "error"}, {"message", *error}}));
  }
  EXPECT_TRUE(frame(t += kFrame).empty());
  // A press on a window that is not shown reaches no gauge: it is refused
  // when the frame carries out the tab's inputs.
  const auto events = host_log_.events().size();
  EXPECT_FALSE(live_.receive(tab, "press 1012 110 345", last_frame_s()));  // its radio toggle area
  const auto replies = frame(t += kFrame);
  EXPECT_EQ(host_log_.events().size(), events);
  EXPECT_NE(replies.at(tab).texts.at(0).find("window 1012 is not shown"), std::string::npos);
  EXPECT_TRUE(live_.reject(other, "only whole text messages are understood"));
  EXPECT_EQ(deliver().count(other), 1u);
}

TEST_F(LivePanelTest, AFloodOfBadMessagesGetsOneReplyAFrame) {
  const live::TabId tab = live_.connect();
  frame(0);
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(live_.receive(tab, "bad message", last_frame_s()));
  EXPECT_EQ(live_.take_outgoing().size(), 1u);
  live_.frame(kFrame);
  live_.take_outgoing();
  EXPECT_TRUE(live_.receive(tab, "bad message", last_frame_s()));
  EXPECT_EQ(live_.take_outgoing().size(), 1u) << "a new frame, a new reply";
}

// A tab that does not take its pictures gets no more until it does; then
// one picture brings it up to date with the panel as it is, and a tab that
// never takes one is given up.
TEST_F(LivePanelTest, ASlowTabGetsFewerFresherPicturesAndAStalledOneIsClosed) {
  const live::TabId quick = live_.connect();
  const live::TabId slow = live_.connect();
  const live::TabId twin = live_.connect();
  double t = 0;
  live_.frame(t);
  std::map<live::TabId, std::vector<live::Outgoing>> sent;
  TabPicture quick_picture, slow_picture, twin_picture;
  auto run_frame = [&] {
    live_.frame(t += kFrame);
    sent.clear();
    for (live::Outgoing& o : live_.take_outgoing()) sent[o.tab].push_back(std::move(o));
  };
  auto quick_tabs_take = [&] {
    for (const live::Outgoing& o : sent[quick]) quick_picture.take(o, live_);
    for (const live::Outgoing& o : sent[twin]) twin_picture.take(o, live_);
  };
  live_.receive(quick, "demo on", t);
  int quick_pictures = 0, slow_pictures = 0;
  std::optional<live::Outgoing> slow_untaken;
  for (int i = 0; i < 120; ++i) {
    run_frame();
    const live::Outgoing* quick_sent = nullptr;
    for (const live::Outgoing& o : sent[quick]) {
      quick_picture.take(o, live_);
      if (!o.binary) continue;
      quick_sent = &o;
      ++quick_pictures;
    }
    for (const live::Outgoing& o : sent[twin]) {
      twin_picture.take(o, live_);
      // Tabs equally up to date share the encoded bytes.
      if (o.binary && quick_sent) {
        EXPECT_EQ(o.shared, quick_sent->shared);
      }
    }
    for (const live::Outgoing& o : sent[slow]) {
      if (!o.binary) continue;
      slow_untaken = o;
      ++slow_pictures;
    }
  }
  EXPECT_EQ(slow_pictures, 1) << "the first picture, never taken";
  EXPECT_GT(quick_pictures, 60);

  // Taken at last: the next picture holds what changed meanwhile, drawn as
  // the panel is now.
  slow_picture.take(*slow_untaken, live_);
  run_frame();
  quick_tabs_take();
  int pictures = 0;
  const std::size_t patches_before = slow_picture.patches.size();
  for (const live::Outgoing& o : sent[slow]) {
    pictures += o.binary;
    slow_picture.take(o, live_);
  }
  EXPECT_EQ(pictures, 1);
  // Two seconds of changes, merged gauge by gauge: a few patches, not one box
  // over the whole window with the unchanged gauges between them.
  std::int64_t patch_pixels = 0;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
  std::vector<picture_test::ReadPatch> caught_up;
  for (std::size_t i = patches_before; i < slow_picture.patches.size(); ++i)
    if (slow_picture.patches[i].ident == 0) caught_up.push_back(slow_picture.patches[i]);
  for (const picture_test::ReadPatch& p : caught_up) {
    patch_pixels += std::int64_t{p.pixels.width()} * p.pixels.height();
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.pixels.width());
    y1 = std::max(y1, p.y + p.pixels.height());
  }
  EXPECT_GT(caught_up.size(), 1u);
  EXPECT_LE(caught_up.size(), 16u);
  EXPECT_LT(patch_pixels, std::int64_t{x1 - x0} * (y1 - y0) * 3 / 4);
  EXPECT_TRUE(slow_picture.windows.at(0) == panel_.render_window(0));
  EXPECT_TRUE(live_.take_closing().empty());

  // Left untaken past the wait, a picture closes its tab; the others go on.
  run_frame();  // the demo flight goes on: a picture the slow tab leaves
  quick_tabs_take();
  ASSERT_FALSE(sent[slow].empty());
  t += live::kMaxPictureWaitSeconds + 1;
  run_frame();
  const auto closing = live_.take_closing();
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].tab, slow);
  EXPECT_NE(closing[0].reason.find("took no picture for 30 s"), std::string::npos);
  EXPECT_EQ(live_.tabs(), 2u);
}

TEST_F(LivePanelTest, TimeDrivesTheTickCountClockAndHeldRepeats) {
  const live::TabId tab = live_.connect();
  host_.sim().set(var::kBaroSetting, 29.92);
  frame(0);
  const double ticks = host_.sim().ticks();
  const double second = host_.sim().get(var::kClockSecond);
  frame(10);
  EXPECT_EQ(host_.sim().ticks() - ticks, 10 * live::kTicksPerSecond);
  EXPECT_EQ(host_.sim().get(var::kClockSecond), second + 10);

  // The baro knob repeats while held: the press, then every interval after
  // the first delay.
  live_.receive(tab, press_at(area_under(0xAB08, 1)), last_frame_s());
  const double pressed_at = 10;
  for (double t = pressed_at; t <= pressed_at + 1.0 + 1e-9; t += 0.05) frame(t);
  live_.receive(tab, "release", last_frame_s());
  const int repeats =
      1 + static_cast<int>((1.0 - live::kRepeatDelaySeconds) / live::kRepeatIntervalSeconds + 1e-9);
  const double steps = std::abs(host_.sim().get(var::kBaroSetting) - 29.92) / 0.01;
  EXPECT_NEAR(steps, 1 + repeats, 1e-6);
  frame(pressed_at + 3);
  EXPECT_NEAR(std::abs(host_.sim().get(var::kBaroSetting) - 29.92) / 0.01, 1 + repeats, 1e-6);
}

// Stopped, the panel's time moves nothing: two benches started apart draw
// one state alike. A held knob acts once, at its press.
TEST_F(LivePanelTest, StoppedTimeHoldsTheTickCountClockAndRepeats) {
  const live::TabId tab = live_.connect();
  host_.sim().set(var::kBaroSetting, 29.92);
  panel_.stop_time();
  frame(0);
  const double ticks = host_.sim().ticks();
  const double second = host_.sim().get(var::kClockSecond);
  live_.receive(tab, press_at(area_under(0xAB08, 1)), last_frame_s());
  for (double t = 0; t <= 10; t += 0.05) frame(t);
  live_.receive(tab, "release", last_frame_s());
  frame(11);
  EXPECT_EQ(host_.sim().ticks(), ticks);
  EXPECT_EQ(host_.sim().get(var::kClockSecond), second);
  EXPECT_NEAR(std::abs(host_.sim().get(var::kBaroSetting) - 29.92) / 0.01, 1, 1e-6);
}

// A click is one step however long the frames take: the press counts its
// repeats from when it was received, not from the frame before it, so a slow
// frame that ends while the button is down makes no repeats that were never
// held for.
TEST_F(LivePanelTest, AClickDuringASlowFrameIsOneStep) {
  const live::TabId tab = live_.connect();
  double t = 0;
  for (const double slow_s : {0.75, 2.0}) {
    SCOPED_TRACE(slow_s);
    host_.sim().set_code(var::kCom1Active, 0x2250);
    frame(t);
    // The press arrives near the end of a slow frame; the release just after
    // the next frame began.
    live_.receive(tab, press_at(area_under(0xA701, 1)), t + slow_s - 0.05);
    frame(t + slow_s);
    live_.receive(tab, "release", t + slow_s + 0.01);
    frame(t + slow_s + kFrame);
    EXPECT_EQ(host_.sim().get_code(var::kCom1Active), 0x2350u) << "one whole MHz up";
    t += slow_s + 1;
  }
}

// A held area repeats at the host's rate counted from the press as it was
// received; a frame that comes late makes one repeat, and the next ones keep
// to the press's rate.
TEST_F(LivePanelTest, AHeldAreaRepeatsFromThePressAndOncePerSlowFrame) {
  const live::TabId tab = live_.connect();
  host_.sim().set(var::kBaroSetting, 29.92);
  frame(10);
  const double pressed_s = 10.2;
  live_.receive(tab, press_at(area_under(0xAB08, 1)), pressed_s);
  const double first_s = pressed_s + live::kRepeatDelaySeconds,
               every_s = live::kRepeatIntervalSeconds;
  struct Step {
    double frame_s;
    int steps;  // the press and the repeats so far
  };
  for (const Step& s : {Step{10.25, 1},
                        {first_s - 0.01, 1},
                        {first_s + 0.01, 2},
                        {first_s + every_s - 0.01, 2},
                        {first_s + every_s + 0.01, 3},
                        {12.0, 4},  // a slow frame: one repeat of the thirteen due
                        {12.0 + every_s / 2 - 0.01, 4},  // the press's grid: 12.05
                        {12.0 + every_s / 2 + 0.01, 5}}) {
    frame(s.frame_s);
    EXPECT_NEAR(std::abs(host_.sim().get(var::kBaroSetting) - 29.92) / 0.01, s.steps, 1e-6)
        << "after the frame at " << s.frame_s;
  }
  live_.receive(tab, "release", 12.1);
  frame(13);
  EXPECT_NEAR(std::abs(host_.sim().get(var::kBaroSetting) - 29.92) / 0.01, 5, 1e-6);
}

// An arranged panel that replaces the running one goes on from its time: the
// tick count neither jumps nor restarts its count, and a held area is let go.
TEST_F(LivePanelTest, AReplacingPanelGoesOnFromTheTimeOfTheOneItReplaces) {
  const live::TabId tab = live_.connect();
  host_.sim().set(var::kBaroSetting, 29.92);
  frame(0);
  frame(2.5);
  live_.receive(tab, press_at(area_under(0xAB08, 1)), last_frame_s());
  frame(2.5);  // the press, carried out at the frame's start
  const double baro = host_.sim().get(var::kBaroSetting);
  const double ticks = host_.sim().ticks();
  const double second = host_.sim().get(var::kClockSecond);
  host::Panel arranged(host_, panel_.config());
  live_.replace_panel(arranged);
  frame(3.5);  // one second on: no repeat, though it was held past the delay
  EXPECT_EQ(host_.sim().ticks() - ticks, live::kTicksPerSecond);
  EXPECT_EQ(host_.sim().get(var::kClockSecond), second + 1);
  EXPECT_EQ(host_.sim().get(var::kBaroSetting), baro);
  EXPECT_FALSE(arranged.time().held);
  live_.replace_panel(panel_);  // the fixture's panel outlives the arranged one
}

TEST_F(LivePanelTest, PresetsSetVariablesAndStopTheDemo) {
  const live::TabId tab = live_.connect();
  live_.receive(tab, "demo on", last_frame_s());
  frame(0);
  frame(1);
  EXPECT_TRUE(live_.demo().running());
  live_.receive(tab, "preset cold-and-dark", last_frame_s());
  frame(1);
  EXPECT_FALSE(live_.demo().running());
  EXPECT_EQ(host_.sim().get(var::kEngineRpm), 0);
  live_.receive(tab, "preset night", last_frame_s());
  frame(1);
  EXPECT_EQ(host_.sim().get(var::kEngineRpm), 2300);
  EXPECT_EQ(host_.sim().get(var::kPanelLights), 1);
}

// The turn coordinator's flag is covered while its gyro has power: in the
// powered presets and the demo flight, and shown on a panel without power.
TEST_F(LivePanelTest, TurnCoordinatorFlagFollowsPowerInThePresetsAndTheDemo) {
  const live::TabId tab = live_.connect();
  constexpr double kCovered = 0, kShown = 1;
  const struct {
    const char* preset;
    double flag;
  } presets[] = {{"cold-and-dark", kShown}, {"cruise", kCovered}, {"night", kCovered}};
  for (const auto& p : presets) {
    live_.receive(tab, std::string("preset ") + p.preset, last_frame_s());
    frame(last_frame_s());
    EXPECT_EQ(host_.sim().get(var::kTurnFlag), p.flag) << p.preset;
  }

  const struct {
    const char* from;
    double flag;
  } demos[] = {{"cruise", kCovered}, {"cold-and-dark", kShown}};
  double at_s = 0;
  for (const auto& d : demos) {
    live_.receive(tab, std::string("preset ") + d.from, last_frame_s());
    frame(at_s += 1);
    // The flag opposite to what the power says, for the demo to put right.
    host_.sim().set(var::kTurnFlag, kShown - d.flag);
    live_.receive(tab, "demo on", last_frame_s());
    frame(at_s += 1);
    frame(at_s += 1);
    EXPECT_EQ(host_.sim().get(var::kTurnFlag), d.flag) << "demo from " << d.from;
    live_.receive(tab, "demo off", last_frame_s());
  }
}

TEST_F(LivePanelTest, EveryChildAreaOfTheMouseMapIsWhereTheHostRoutesAPress) {
  for (const host::WindowConfig& w : panel_.config().windows)
    for (const live::MapArea& a : live::window_mouse_map(panel_, w.ident)) {
      if (a.cursor == live::Cursor::kNone) continue;
      for (const auto& [x, y] :
           {std::pair{a.x, a.y}, std::pair{a.x + a.width - 1, a.y + a.height - 1}}) {
        EXPECT_TRUE(panel_.press(w.ident, x, y).hit) << w.name << " " << x << "," << y;
        panel_.release();
      }
    }
}

TEST_F(LivePanelTest, EveryHelpIdOfThePanelsGaugesHasATooltip) {
  for (auto& module : host_.modules())
    for (const gauge::GaugeHeader* g : module->gauges())
      for (const gauge::MouseRect* r = g->mouse_areas; r && r->type != gauge::kMouseEnd; ++r)
        if (r->help_id != 0) {
          EXPECT_TRUE(live::help_text(r->help_id))
              << g->name << " help id 0x" << std::hex << r->help_id;
        }
}

TEST(LiveFlightControls, PilotValuesGoIntoTheStoreInItsUnits) {
  host::Simulator sim;
  const struct {
    std::uint32_t token;
    double pilot;
    std::uint32_t token_read;
    double stored;
  } cases[] = {
      {var::kCom1Active, 122.50, var::kCom1Active, 0x2250},
      {var::kCom1Active, 136.97, var::kCom1Active, 0x3697},
      {var::kNav1Active, 110.30, var::kNav1Active, 0x1030},
      {var::kTransponderCode, 7700, var::kTransponderCode, 0x7700},
      {var::kAdfFrequencyLow, 350, var::kAdfFrequencyLow, 0x0350},
      {var::kAdfFrequencyLow, 1234.5, var::kAdfFrequencyLow, 0x0234},
      {var::kAdfFrequencyLow, 1234.5, var::kAdfFrequencyHigh, 0x0105},
      {var::kOilTemperature, 185, var::kOilTemperature, 644.67},
      {var::kOilPressure, 60, var::kOilPressure, 8640},
      {var::kFuelPressure, 5, var::kFuelPressure, 7200},
      {var::kVerticalSpeed, 769, var::kVerticalSpeed, 1000},
      {var::kOutsideAirTemp, 32, var::kOutsideAirTemp, 0},
      {var::kTurnRate, 1, var::kTurnRate, 546},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pilot);
    const live::FlightControl* control = live::flight_control(c.token);
    ASSERT_TRUE(control);
    EXPECT_FALSE(host::set_pilot_value(sim, *control->variable, c.pilot));
    EXPECT_NEAR(sim.get(c.token_read), c.stored, 1e-9);
  }
  // A squawk digit above 7, and values out of range, change nothing.
  const live::FlightControl& squawk = *live::flight_control(var::kTransponderCode);
  EXPECT_TRUE(host::set_pilot_value(sim, *squawk.variable, 1280));
  EXPECT_TRUE(host::set_pilot_value(sim, *squawk.variable, 7778));
  EXPECT_EQ(sim.get_code(var::kTransponderCode), 0x7700u);
  EXPECT_TRUE(
      host::set_pilot_value(sim, *live::flight_control(var::kAltimeterFeet)->variable, 1e9));
}

}  // namespace

namespace {

// A viewer's tab is sent the panel as any tab is, and may choose its zoom,
// but whatever would change the panel is refused by the bench itself.
TEST_F(LivePanelTest, AViewersTabChangesNothing) {
  const live::TabId viewer = live_.connect(/*watches_only=*/true);
  frame(0);
  const auto values_before = panel_.host().sim().variables();
  const std::string refusals[] = {
      press_at(area_under(0xA701, 1)),
      "release",
      "open 1012",
      "set 74 4500",
      "preset night",
      "demo on",
      "edit window 0 size 10 10",
  };
  for (const std::string& message : refusals) {
    const auto error = live_.receive(viewer, message, last_frame_s());
    ASSERT_TRUE(error) << message;
    EXPECT_NE(error->find("only watches"), std::string::npos) << message << ": " << *error;
  }
  auto after = frame(kFrame);
  EXPECT_EQ(after[viewer].pictures, 0) << "a press drew something";
  EXPECT_FALSE(live_.panel().host().windows().is_shown(1012));
  EXPECT_EQ(panel_.host().sim().variables(), values_before);
  EXPECT_FALSE(live_.receive(viewer, "zoom 137", last_frame_s()));
  EXPECT_EQ(frame(2 * kFrame)[viewer].pictures, 1) << "the whole picture at the new zoom";
}

}  // namespace

namespace {

// A window page's tab is drawn its window alone at its screen's zoom: the
// rest of the panel is not drawn at that zoom for it, while a tab of the
// whole panel still gets every window.
TEST_F(LivePanelTest, AWindowPagesTabGetsItsWindowAlone) {
  const live::TabId whole = live_.connect();
  const live::TabId tablet = live_.connect();
  frame(0);
  EXPECT_FALSE(live_.receive(tablet, "open 1012", last_frame_s()));
  EXPECT_FALSE(live_.receive(tablet, "only 1012", last_frame_s()));
  EXPECT_FALSE(live_.receive(tablet, "zoom 137", last_frame_s()));
  auto got = frame(kFrame);
  std::set<host::WindowKey> tablet_windows, whole_windows;
  for (const auto& p : got[tablet].patches) {
    tablet_windows.insert(p.ident);
    EXPECT_EQ(p.pixels.width(), 849) << "620 pixels at 137%";
  }
  for (const auto& p : got[whole].patches) whole_windows.insert(p.ident);
  EXPECT_EQ(tablet_windows, std::set<host::WindowKey>{1012});
  EXPECT_EQ(whole_windows, std::set<host::WindowKey>{1012});  // the window that opened
  // A switch of the main window changes nothing the tablet shows.
  EXPECT_FALSE(live_.receive(whole, press_at(area_under(0xA701, 1)), last_frame_s()));
  EXPECT_FALSE(live_.receive(whole, "release", last_frame_s()));
  got = frame(2 * kFrame);
  for (const auto& p : got[tablet].patches) EXPECT_EQ(p.ident, 1012u);
}

}  // namespace

namespace {

// A window page's tab waits for its zoom: it hears the panel at once, to
// choose its zoom by, and its first picture is its window at that zoom, not
// the whole panel at 100% first.
TEST_F(LivePanelTest, ATabThatWaitsForItsZoomIsFirstDrawnAtThatZoom) {
  const live::TabId tablet = live_.connect({.waits_for_zoom = true});
  const live::TabId whole = live_.connect();
  auto first = frame(0);
  EXPECT_EQ(first[tablet].pictures, 0);
  ASSERT_FALSE(first[tablet].texts.empty());
  EXPECT_EQ(nlohmann::json::parse(first[tablet].texts[0])["type"], "panel");
  EXPECT_EQ(first[whole].pictures, 1) << "a tab of the whole panel is drawn at once";
  EXPECT_FALSE(live_.receive(tablet, "only 0", last_frame_s()));
  EXPECT_EQ(frame(kFrame)[tablet].pictures, 0) << "drawn before its zoom";
  EXPECT_FALSE(live_.receive(tablet, "zoom 150", last_frame_s()));
  auto drawn = frame(2 * kFrame);
  ASSERT_EQ(drawn[tablet].pictures, 1);
  EXPECT_EQ(drawn[tablet].zooms_percent, std::vector<int>{150});
  for (const auto& p : drawn[tablet].patches) {
    EXPECT_EQ(p.ident, 0u);
    EXPECT_EQ(p.pixels.width(), 2100) << "1400 pixels at 150%";
  }
  // Asked for 100% at once, as a tab could: drawn at 100% then.
  const live::TabId at_100 = live_.connect({.waits_for_zoom = true});
  frame(3 * kFrame);
  EXPECT_FALSE(live_.receive(at_100, "zoom 100", last_frame_s()));
  EXPECT_EQ(frame(4 * kFrame)[at_100].zooms_percent, std::vector<int>{100});
}

// A ping is answered at once, without a frame, a viewer's too: the page
// times the round trip by it and knows the bench still runs.
TEST_F(LivePanelTest, APingIsAnsweredAtOnceWithItsNumber) {
  const live::TabId tab = live_.connect();
  const live::TabId viewer = live_.connect(/*watches_only=*/true);
  frame(0);
  EXPECT_FALSE(live_.receive(tab, "ping 7", last_frame_s()));
  EXPECT_FALSE(live_.receive(viewer, "ping 4294967295", last_frame_s()));
  auto got = deliver();
  ASSERT_EQ(got[tab].texts.size(), 1u);
  EXPECT_EQ(got[tab].texts[0], R"({"type":"pong","ping":7,"pictures_waiting":false})");
  ASSERT_EQ(got[viewer].texts.size(), 1u);
  EXPECT_EQ(got[viewer].texts[0], R"({"type":"pong","ping":4294967295,"pictures_waiting":false})");
  // With a picture on its way, the tab hears that what it shows is not yet now.
  live_.frame(kFrame);
  live_.receive(tab, "open 1012", last_frame_s());
  live_.frame(2 * kFrame);
  (void)live_.take_outgoing();  // sent, not taken
  EXPECT_FALSE(live_.receive(tab, "ping 8", last_frame_s()));
  got = deliver();
  ASSERT_EQ(got[tab].texts.size(), 1u);
  EXPECT_EQ(got[tab].texts[0], R"({"type":"pong","ping":8,"pictures_waiting":true})");
}

}  // namespace

namespace {

// The start page's list of screens: the window each tab is for, whether it
// is shown, and its page's own figures, for the owner only.
TEST_F(LivePanelTest, TheScreensAreListedWithTheirPagesFiguresForTheOwner) {
  const live::TabId whole = live_.connect();
  const live::TabId tablet = live_.connect({.waits_for_zoom = true});
  frame(0);
  for (const char* message : {"open 1012", "only 1012", "zoom 137", "health 120 4 2.5"})
    EXPECT_FALSE(live_.receive(tablet, message, last_frame_s())) << message;
  EXPECT_FALSE(live_.receive(whole, "health 900 12 0", last_frame_s()));
  frame(kFrame);
  const auto owner = nlohmann::json::parse(live_.screens_message(/*with_health=*/true));
  EXPECT_EQ(owner["type"], "screens");
  ASSERT_EQ(owner["screens"].size(), 2u);
  const auto& panel_tab = owner["screens"][0];
  const auto& radio_tab = owner["screens"][1];
  EXPECT_TRUE(panel_tab["window"].is_null());
  EXPECT_EQ(panel_tab["health"]["round_trip_ms"], 12);
  EXPECT_EQ(radio_tab["window"], 1012);
  EXPECT_EQ(radio_tab["shown"], true);
  EXPECT_EQ(radio_tab["zoom_percent"], 137);
  EXPECT_EQ(radio_tab["health"]["picture_age_ms"], 120);
  EXPECT_EQ(radio_tab["health"]["round_trip_ms"], 4);
  EXPECT_EQ(radio_tab["health"]["pictures_per_second"], 2.5);
  const auto viewer = nlohmann::json::parse(live_.screens_message(/*with_health=*/false));
  for (const auto& screen : viewer["screens"]) EXPECT_FALSE(screen.contains("health"));
  // Closed elsewhere, the tablet's window is no longer shown on it; gone, the tab is not listed.
  EXPECT_FALSE(live_.receive(whole, "close 1012", last_frame_s()));
  frame(2 * kFrame);
  EXPECT_EQ(nlohmann::json::parse(live_.screens_message(true))["screens"][1]["shown"], false);
  live_.disconnect(tablet);
  EXPECT_EQ(nlohmann::json::parse(live_.screens_message(true))["screens"].size(), 1u);
}

}  // namespace

namespace {

// The start page's small picture of a window: at its size, drawn from the
// panel whether the window is shown or not; none for a window the panel lacks.
TEST_F(LivePanelTest, AWindowsSmallPictureIsDrawnAtItsSize) {
  live_.connect();
  frame(0);
  for (const host::WindowKey key : {host::WindowKey{0}, host::WindowKey{1012}}) {
    const std::string png = live::window_thumbnail_png(panel_, key);
    ASSERT_GT(png.size(), 24u) << key;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
    const host::WindowConfig* w = panel_.config().window(key);
    const live::ThumbnailSize size = live::thumbnail_size(w->width, w->height);
    EXPECT_EQ((byte(18) << 8) | byte(19), size.width) << key;
    EXPECT_EQ((byte(22) << 8) | byte(23), size.height) << key;
  }
  EXPECT_EQ(live::window_thumbnail_png(panel_, 1013), "");
  EXPECT_FALSE(live_.panel().host().windows().is_shown(1012)) << "drawing it opened it";
}

}  // namespace
