// The live panel's server side, one frame at a time: the frames of the demo
// flight with only the changed gauges redrawn and their rectangles copied
// out for the tabs, and a full redraw of the main window by our drawing and
// by cairo from the same draw list. Run from the build folder (modules in
// gauges/), or set PANEL_GAUGES_DIR.
#include <benchmark/benchmark.h>

#include <memory>

#include "cairo_peer.h"
#include "host/live/live_panel.h"
#include "host/live/serve_command.h"
#include "host/panel/panel.h"
#include "host/panel/scenario.h"

#ifndef PANEL_SOURCE_DIR
#define PANEL_SOURCE_DIR "."
#endif

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct LiveScene {
  host::Host host;
  std::unique_ptr<host::Panel> panel;
  std::unique_ptr<live::LivePanel> live;
  double now = 0;

  LiveScene() {
    panel = std::make_unique<host::Panel>(host, host::panel_config_named("default"));
    std::ostream quiet(nullptr);
    host::Scenario(host, quiet, panel.get())
        .run_file(PANEL_SOURCE_DIR "/resources/panels/flight_state.txt");
    std::vector<live::Preset> presets;
    for (const auto& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
    live = std::make_unique<live::LivePanel>(*panel, std::move(presets));
    const live::TabId tab = live->connect();
    live->frame(now);
    live->take_outgoing();
    live->receive(tab, "demo on");
  }
};

LiveScene& scene() {
  static LiveScene s;
  return s;
}

// One lap of the demo flight, 60 frames a second: the server's work per
// frame (update, changed gauges found, redrawn and copied out).
void LiveFrameDuringDemoFlight(benchmark::State& state) {
  LiveScene& s = scene();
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
  LiveScene& s = scene();
  const host::WindowConfig& w = s.panel->config().main_window();
  render::Image image(w.width, w.height);
  render::Canvas canvas = image.canvas();
  render::DrawList list;
  for (auto _ : state) {
    list.clear();
    s.panel->record_window(w.ident, list);
    render::execute(list, canvas);
    benchmark::DoNotOptimize(canvas.pixels);
  }
}

void MainWindowFullRedrawCairo(benchmark::State& state) {
  LiveScene& s = scene();
  const host::WindowConfig& w = s.panel->config().main_window();
  bench_peer::CairoPeer peer(w.width, w.height);
  render::DrawList list;
  for (auto _ : state) {
    list.clear();
    s.panel->record_window(w.ident, list);
    peer.execute(list);
    benchmark::DoNotOptimize(peer.target());
  }
}

BENCHMARK(LiveFrameDuringDemoFlight)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(static_cast<benchmark::IterationCount>(live::DemoFlight::lap_seconds() * 60));
BENCHMARK(MainWindowFullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowFullRedrawCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
