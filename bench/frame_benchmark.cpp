// One frame of the default panel's main window in the cruise flight state, at
// its native size: the update alone, the frame with our drawing, and the
// frame with the same draw list drawn by cairo. Run from the build folder
// (modules in gauges/), or set PANEL_GAUGES_DIR; PANEL_FLIGHT_STATE names the
// scenario (default: resources/panels/flight_state.txt of the source tree).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "cairo_peer.h"
#include "host/panel/panel.h"
#include "host/panel/scenario.h"

#ifndef PANEL_SOURCE_DIR
#define PANEL_SOURCE_DIR "."
#endif

namespace {

struct Scene {
  host::Host host;
  std::unique_ptr<host::Panel> panel;
  std::uint32_t main = 0;
  render::Image canvas;

  Scene() {
    panel = std::make_unique<host::Panel>(host, host::panel_config_named("default"));
    const char* state = std::getenv("PANEL_FLIGHT_STATE");
    std::ostream quiet(nullptr);
    host::Scenario(host, quiet, panel.get())
        .run_file(state && *state ? state : PANEL_SOURCE_DIR "/resources/panels/flight_state.txt");
    const host::WindowConfig& w = panel->config().main_window();
    main = w.ident;
    canvas = render::Image(w.width, w.height);
    // A first frame fills the caches of scaled bitmaps and glyphs.
    render::Canvas c = canvas.canvas();
    panel->frame_window(main, c);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void MainWindowUpdate(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.panel->update_window(s.main);
}

void MainWindowUpdateAndDraw(benchmark::State& state) {
  Scene& s = scene();
  render::Canvas c = s.canvas.canvas();
  for (auto _ : state) {
    s.panel->frame_window(s.main, c);
    benchmark::DoNotOptimize(c.pixels);
  }
}

void MainWindowUpdateAndDrawCairo(benchmark::State& state) {
  Scene& s = scene();
  const host::WindowConfig& w = s.panel->config().main_window();
  bench_peer::CairoPeer peer(w.width, w.height);
  render::DrawList list;
  for (auto _ : state) {
    list.clear();
    s.panel->frame_window(s.main, list);
    peer.execute(list);
    benchmark::DoNotOptimize(peer.target());
  }
}

BENCHMARK(MainWindowUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowUpdateAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainWindowUpdateAndDrawCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
