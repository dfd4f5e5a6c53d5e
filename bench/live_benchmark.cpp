// The live panel's server side, one frame at a time, over the scene of
// bench/scene.h: the frames of the demo flight with only the changed gauges
// redrawn and their rectangles copied out for the tabs, and a full redraw of
// the main window by our drawing and by cairo from the same commands.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scene.h"
#include "host/live/live_panel.h"
#include "host/live/serve_command.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct LiveScene {
  bench_scene::Scene& scene = bench_scene::scene();
  std::unique_ptr<live::LivePanel> live;
  double now = 0;

  LiveScene() {
    std::vector<live::Preset> presets;
    for (const auto& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
    live = std::make_unique<live::LivePanel>(*scene.panel, std::move(presets));
    const live::TabId tab = live->connect();
    live->frame(now);
    live->take_outgoing();
    live->receive(tab, "demo on");
  }
};

LiveScene& live_scene() {
  static LiveScene s;
  return s;
}

// One lap of the demo flight, 60 frames a second: the server's work per
// frame (update, changed gauges found, redrawn and copied out).
void LiveFrameDuringDemoFlight(benchmark::State& state) {
  LiveScene& s = live_scene();
  double bytes = 0, patches = 0;
  for (auto _ : state) {
    s.now += kFrameSeconds;
    s.live->frame(s.now);
    for (const live::Outgoing& o : s.live->take_outgoing()) {
      bytes += static_cast<double>(o.bytes.size());
      patches += o.binary ? 1 : 0;
    }
  }
  state.counters["bytes_per_frame"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
  state.counters["patches_per_frame"] =
      benchmark::Counter(patches, benchmark::Counter::kAvgIterations);
}

// The whole main window drawn anew, as for a tab that connects.
void MainWindowFullRedraw(benchmark::State& state) {
  bench_scene::Scene& s = live_scene().scene;
  for (auto _ : state) {
    bench_scene::draw_main_window(s);
    benchmark::ClobberMemory();
  }
}

void MainWindowFullRedrawCairo(benchmark::State& state) {
  bench_scene::Scene& s = live_scene().scene;
  bench_scene::CairoMainWindow cairo(s);
  for (auto _ : state) {
    cairo.draw();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(LiveFrameDuringDemoFlight)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(static_cast<benchmark::IterationCount>(live::DemoFlight::lap_seconds() * 60));
BENCHMARK(MainWindowFullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowFullRedrawCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
