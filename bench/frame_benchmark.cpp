// One frame of the default panel in the cruise flight state (bench/scene.h):
// the panel's frame alone, and the frame with the main window drawn whole at
// its native size by our drawing and, from the same commands, by cairo.
#include <benchmark/benchmark.h>

#include "bench/scene.h"

namespace {

using bench_scene::scene;

void PanelFrame(benchmark::State& state) {
  bench_scene::Scene& s = scene();
  for (auto _ : state) s.panel->frame();
}

void PanelFrameAndMainWindowDrawn(benchmark::State& state) {
  bench_scene::Scene& s = scene();
  host::PanelPicture* const pictures[] = {s.picture.get()};
  for (auto _ : state) {
    s.panel->frame({.pictures = pictures});
    bench_scene::draw_main_window(s);
    benchmark::ClobberMemory();
  }
}

void PanelFrameAndMainWindowDrawnCairo(benchmark::State& state) {
  bench_scene::Scene& s = scene();
  bench_scene::CairoMainWindow cairo(s);
  host::PanelPicture* const pictures[] = {s.picture.get()};
  for (auto _ : state) {
    s.panel->frame({.pictures = pictures});
    cairo.draw();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(PanelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelFrameAndMainWindowDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelFrameAndMainWindowDrawnCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
