// The live panel's server side, one frame at a time, over the scene of
// bench/scene.h: the frames of the demo flight with only the changed gauges
// redrawn and their rectangles copied out for the tabs, and a full redraw of
// the main window by our drawing and by cairo from the same commands.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scene.h"
#include "host/live/bench_messages.h"
#include "host/live/live_panel.h"
#include "host/live/serve_command.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct LiveScene {
  bench_scene::Scene& scene = bench_scene::scene();
  std::unique_ptr<live::LivePanel> live;
  double now = 0;

  explicit LiveScene(int tabs) {
    std::vector<live::Preset> presets;
    for (const auto& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
    live = std::make_unique<live::LivePanel>(*scene.panel, std::move(presets));
    for (int i = 0; i < tabs; ++i) live->connect();
    frame();
    live->receive(1, "demo on", now);
  }

  // One frame, its pictures taken at once, as by pages that keep up; the
  // bytes sent.
  std::size_t frame() {
    live->frame(now);
    now += kFrameSeconds;
    std::size_t bytes = 0;
    for (const live::Outgoing& o : live->take_outgoing()) {
      bytes += o.bytes().size();
      if (!o.binary) continue;
      live->receive(o.tab, "took " + std::to_string(live::picture_serial(o.bytes())), now);
    }
    return bytes;
  }
};

// One lap of the demo flight, 60 frames a second, with 1 or 100 tabs at
// 100%: the server's work per frame (update, changed gauges found, redrawn,
// encoded once and handed to every tab), and the bytes each tab is sent.
void LiveFrameDuringDemoFlight(benchmark::State& state) {
  const int tabs = static_cast<int>(state.range(0));
  LiveScene s(tabs);
  double bytes = 0;
  for (auto _ : state) bytes += static_cast<double>(s.frame());
  const double seconds = static_cast<double>(state.iterations()) * kFrameSeconds;
  state.counters["bytes_per_tab_per_s"] = benchmark::Counter(bytes / tabs / seconds);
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
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(static_cast<benchmark::IterationCount>(live::DemoFlight::lap_seconds() * 60));
BENCHMARK(MainWindowFullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowFullRedrawCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
