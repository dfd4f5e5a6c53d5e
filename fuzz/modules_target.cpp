// Every gauge of every module, placed through the host's loader, under
// hostile simulator values, tick counts, frames, drawing and gauge callbacks
// with any service code. After each step every string element's text is
// terminated within its maximum.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "frame/sim_vars.h"
#include "fuzz/module_fixture.h"
#include "host/core/draw_elements.h"

namespace {

constexpr int kMaxGauges = 3;
constexpr int kMaxSteps = 48;
constexpr int kCanvasSide = 96;

render::FontLibrary& fonts() {
  static render::FontLibrary library;
  return library;
}

// Scales a gauge is drawn at, on each axis: each keeps its scaled bitmaps
// for the rest of the run.
constexpr double kScales[][2] = {{1.0, 1.0}, {0.5, 0.5}, {1.25, 0.8}};

// Draws a gauge at an input-given scale and corner on a small canvas.
void draw(FuzzedDataProvider& in, host::GaugeInstance& g) {
  static host::ImageCache images;
  host::GaugeDrawer drawer(g, images, fonts());
  drawer.conditions.failed_keys = &host::Host::current()->failed_keys;
  drawer.conditions.ticks = host::Host::current()->sim().ticks();
  drawer.selection = in.ConsumeIntegralInRange<std::uint32_t>(0, 8);
  const auto& scale = kScales[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kScales) - 1)];
  host::Placement at{.x = in.ConsumeIntegralInRange(-64, 64),
                     .y = in.ConsumeIntegralInRange(-64, 64),
                     .scale_x = scale[0],
                     .scale_y = scale[1]};
  const render::PixelRect clip{0, 0, kCanvasSide, kCanvasSide};
  // Recording turns the gauge's values into commands; running them is the
  // executor's own target's work, so it is done only now and then here.
  render::DrawList list;
  drawer.record(list, clip, at);
  if (in.ConsumeIntegralInRange(0, 31) == 0) {
    render::Image canvas_image(kCanvasSide, kCanvasSide);
    render::Canvas canvas = canvas_image.canvas();
    render::execute(list, canvas);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  fuzz::GaugeSession fh(in, kMaxGauges);
  host::Host& h = fh.host();
  fuzz::check_strings(h);
  for (int step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 10)) {
      case 0:
      case 1:
        h.sim().set(fh.pick_token(in), fuzz::hostile_double(in));
        break;
      case 2:
        h.sim().set_code(fh.pick_token(in), in.ConsumeIntegral<std::uint32_t>());
        break;
      case 3:
        if (in.ConsumeBool())
          h.sim().advance_ticks(in.ConsumeIntegralInRange(0, 1000));
        else
          h.sim().set(gauge::var::kTickCount, fuzz::hostile_double(in));
        break;
      case 4:
        h.frame();
        break;
      case 5:
        h.update(fh.pick_gauge(in));
        break;
      case 6: {
        host::GaugeInstance& g = fh.pick_gauge(in);
        if (g.header()->callback)
          g.header()->callback(const_cast<gauge::GaugeHeader*>(g.header()),
                               in.ConsumeIntegral<std::int32_t>(),
                               in.ConsumeIntegral<std::uint32_t>());
        break;
      }
      case 7: {
        host::GaugeInstance& g = fh.pick_gauge(in);
        h.draw_step(g, [&](host::GaugeInstance& gi) { draw(in, gi); });
        break;
      }
      case 8:
        fh.place(in);
        break;
      case 9: {
        const std::uint32_t key = in.ConsumeIntegralInRange<std::uint32_t>(0, 64);
        if (!h.failed_keys.erase(key)) h.failed_keys.insert(key);
        break;
      }
      default:
        h.sim().apply_event(in.ConsumeIntegralInRange<std::uint32_t>(0x10000, 0x10400),
                            in.ConsumeIntegral<std::uint32_t>());
        break;
    }
    fuzz::check_strings(h);
  }
  return 0;
}
