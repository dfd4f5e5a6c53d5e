// The live panel's server side, one frame at a time, over the scene of
// bench/scene.h: the frames of the demo flight with only the changed gauges
// redrawn and their rectangles copied out for the tabs, and a full redraw of
// the main window by our drawing and by cairo from the same commands.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/pages.h"
#include "bench/scene.h"
#include "cli/serve_command.h"
#include "links/flightgear_link.h"
#include "live/bench_messages.h"
#include "live/live_panel.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct LiveScene {
  bench_scene::Scene& scene = bench_scene::scene();
  std::unique_ptr<live::LivePanel> live;
  double now = 0;

  LiveScene(int tabs, int zoom_percent) {
    std::vector<live::Preset> presets;
    for (const auto& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
    live = std::make_unique<live::LivePanel>(*scene.panel, std::move(presets));
    for (int i = 0; i < tabs; ++i) {
      const live::TabId tab = live->connect();
      live->receive(tab, "zoom " + std::to_string(zoom_percent), now);
    }
    frame();
    live->receive(1, "demo on", now);
  }

  // One frame, its pictures taken at once, as by pages that keep up; the
  // bytes sent.
  std::size_t frame() {
    live->frame(now);
    now += kFrameSeconds;
    return bench::take_everything_sent(*live, now);
  }
};

// One lap of the demo flight, 60 frames a second, with 1 or 100 tabs at
// 100% or 200% (a screen's pixel ratio of 2): the server's work per frame
// (update, changed gauges found, redrawn, encoded once and handed to every
// tab), and the bytes each tab is sent.
void LiveFrameDuringDemoFlight(benchmark::State& state) {
  const int tabs = static_cast<int>(state.range(0));
  LiveScene s(tabs, static_cast<int>(state.range(1)));
  double bytes = 0;
  for (auto _ : state) bytes += static_cast<double>(s.frame());
  const double seconds = static_cast<double>(state.iterations()) * kFrameSeconds;
  state.counters["bytes_per_tab_per_s"] = benchmark::Counter(bytes / tabs / seconds);
}

// A recorded FlightGear flight (a turn: every instrument of the six-pack
// moves), one packet every third frame as FlightGear sends 20 a second, with
// one tab at 100% or 200%: what a tab following FlightGear costs the server.
void LiveFrameFollowingFlightGear(benchmark::State& state) {
  std::ifstream file(PANEL_SOURCE_DIR "/tests/fixtures/flightgear/turn.csv");
  std::vector<std::string> packets;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line.rfind("0.000,", 0) != 0) packets.push_back(line + "\n");
  if (packets.empty()) {
    state.SkipWithError("no recorded flight");
    return;
  }
  LiveScene s(1, static_cast<int>(state.range(0)));
  s.live->receive(1, "demo off", s.now);
  std::ostream quiet(nullptr);
  links::flightgear::Link link(
      s.scene.panel->host().sim(), [&](const host::PanelCommand& c) { s.scene.panel->run(c); },
      quiet);
  std::size_t frame = 0;
  double bytes = 0;
  for (auto _ : state) {
    if (frame % 3 == 0) link.receive(packets[(frame / 3) % packets.size()], s.now);
    ++frame;
    bytes += static_cast<double>(s.frame());
  }
  const double seconds = static_cast<double>(state.iterations()) * kFrameSeconds;
  state.counters["bytes_per_tab_per_s"] = benchmark::Counter(bytes / seconds);
}

// The whole main window drawn anew, as for a tab that connects.
void MainWindowFullRedraw(benchmark::State& state) {
  bench_scene::Scene& s = bench_scene::scene();
  for (auto _ : state) {
    bench_scene::draw_main_window(s);
    benchmark::ClobberMemory();
  }
}

void MainWindowFullRedrawCairo(benchmark::State& state) {
  bench_scene::Scene& s = bench_scene::scene();
  bench_scene::CairoMainWindow cairo(s);
  for (auto _ : state) {
    cairo.draw();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(LiveFrameDuringDemoFlight)
    ->ArgNames({"tabs", "zoom_percent"})
    ->Args({1, 100})
    ->Args({100, 100})
    ->Args({1, 200})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(static_cast<benchmark::IterationCount>(live::DemoFlight::lap_seconds() * 60));
BENCHMARK(LiveFrameFollowingFlightGear)
    ->ArgName("zoom_percent")
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3 * 900);
BENCHMARK(MainWindowFullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowFullRedrawCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
