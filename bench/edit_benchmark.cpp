// Edit mode's costs on the default panel, as the live panel runs them: a
// gauge moved (the edit, then the frame that checks the panel once and draws
// the window anew for a tab), a burst of held-arrow nudges within one frame,
// and an edit that places the whole panel again (a window's size) beside
// them; and the panel check, with what it learnt kept and from nothing. The server runs 60 frames a
// second: a held nudge must cost well under a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/pages.h"
#include "bench/scene.h"
#include "editor/panel_editor.h"
#include "live/live_panel.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The main window's second gauge, nudged back and forth by one unit.
constexpr int kNudgedGauge = 1;
constexpr int kNudgeX = 200, kNudgeY = 20;

struct EditScene {
  host::Host host;
  std::unique_ptr<live::LivePanel> live;
  std::unique_ptr<editor::PanelEditor> editor;
  live::TabId tab = 0;
  double now = 0;

  EditScene() {
    host.gauges_dir = bench_scene::gauges_dir();
    const host::PanelConfig config = host::panel_config_named("default", host.gauges_dir);
    auto panel = std::make_unique<host::Panel>(host, config);
    live = std::make_unique<live::LivePanel>(*panel, std::vector<live::Preset>{});
    // Nothing is saved: the path is only where a save would write.
    editor = std::make_unique<editor::PanelEditor>(
        host, *live, std::move(panel), editor::Arrangement(config, "unsaved/panel.cfg"));
    tab = live->connect();
    frame();
  }
  void edit(const std::string& text) {
    if (live->receive(tab, text, now)) std::abort();
  }
  std::size_t frame() {
    live->frame(now += kFrameSeconds);
    return bench::take_everything_sent(*live, now);
  }
  std::string nudge(long long n) const {
    return "edit move 0 " + std::to_string(kNudgedGauge) + " " + std::to_string(kNudgeX + n % 2) +
           " " + std::to_string(kNudgeY);
  }
};

EditScene& edit_scene() {
  static EditScene s;
  return s;
}

// One held nudge a frame: the edit, then the frame with the check and the
// window drawn anew for the tab.
void MoveAGaugeAndRunTheFrame(benchmark::State& state) {
  EditScene& s = edit_scene();
  long long n = 0;
  double bytes = 0;
  for (auto _ : state) {
    s.edit(s.nudge(n++));
    bytes += static_cast<double>(s.frame());
  }
  state.counters["bytes_per_frame"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}

// Nudges that reach the bench within one frame, then that frame.
void NudgesInOneFrame(benchmark::State& state) {
  EditScene& s = edit_scene();
  long long n = 0;
  for (auto _ : state) {
    for (long long i = 0; i < state.range(0); ++i) s.edit(s.nudge(n++));
    s.frame();
  }
}

// An edit that places the whole panel again: a window's size, set back and
// forth.
void ResizeAWindowAndRunTheFrame(benchmark::State& state) {
  EditScene& s = edit_scene();
  const host::WindowConfig& radio = *s.live->panel().config().window(1012);
  const int width = radio.width, height = radio.height;
  long long n = 0;
  for (auto _ : state) {
    s.edit("edit window-size 1012 " + std::to_string(width - n++ % 2) + " " +
           std::to_string(height));
    s.frame();
  }
}

// The panel check as edit mode runs it after a move (what it learnt kept),
// and from nothing, as every edit ran it before the checker kept anything.
void CheckThePanelAgain(benchmark::State& state) {
  EditScene& s = edit_scene();
  host::PanelChecker checker(s.host.gauges_dir);
  checker.check(s.live->panel().config());
  for (auto _ : state) benchmark::DoNotOptimize(checker.check(s.live->panel().config()));
}
void CheckThePanelFromNothing(benchmark::State& state) {
  EditScene& s = edit_scene();
  for (auto _ : state)
    benchmark::DoNotOptimize(host::check_panel(s.live->panel().config(), s.host.gauges_dir));
}

BENCHMARK(MoveAGaugeAndRunTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(NudgesInOneFrame)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeAWindowAndRunTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckThePanelAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckThePanelFromNothing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
