// The gauges' mouse areas: presses, repeats, drags and releases routed through
// the host at any point, mixed with frames and hostile values, and the areas'
// handlers called directly with any point and flags.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/sim_vars.h"
#include "fuzz/module_fixture.h"

namespace {

constexpr int kMaxGauges = 2;
constexpr int kMaxSteps = 64;
// No gauge's list is longer; a list without its end stops here.
constexpr std::size_t kMaxMouseRecords = 512;

std::vector<const gauge::MouseRect*> handler_areas(const gauge::GaugeHeader& g) {
  std::vector<const gauge::MouseRect*> areas;
  if (!g.mouse_areas) return areas;
  for (std::size_t i = 0; i < kMaxMouseRecords && g.mouse_areas[i].type != gauge::kMouseEnd; ++i)
    if (g.mouse_areas[i].handler) areas.push_back(&g.mouse_areas[i]);
  return areas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  fuzz::GaugeSession fh(in, kMaxGauges);
  host::Host& h = fh.host();
  for (int step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1: {
        host::GaugeInstance& g = fh.pick_gauge(in);
        const int x = fuzz::hostile_coordinate(in);
        h.press(g, x, fuzz::hostile_coordinate(in));
        break;
      }
      case 2:
        h.repeat();
        break;
      case 3: {
        const int x = fuzz::hostile_coordinate(in);
        h.drag_to(x, fuzz::hostile_coordinate(in));
        break;
      }
      case 4:
        h.release();
        break;
      case 5:
        h.frame();
        break;
      case 6: {
        const std::vector<const gauge::MouseRect*> areas =
            handler_areas(*fh.pick_gauge(in).header());
        if (areas.empty()) break;
        const gauge::MouseRect* area =
            areas[in.ConsumeIntegralInRange<std::size_t>(0, areas.size() - 1)];
        gauge::MousePoint point{fuzz::hostile_coordinate(in), 0};
        point.y = fuzz::hostile_coordinate(in);
        const std::uint32_t flags =
            in.ConsumeBool() ? in.ConsumeIntegral<std::uint32_t>() : area->flags;
        area->handler(&point, flags);
        break;
      }
      case 7:
        h.sim().set(fh.pick_token(in), fuzz::hostile_double(in));
        break;
      case 8:
        h.sim().advance_ticks(in.ConsumeIntegralInRange(0, 100));
        break;
      default: {
        // A window the gauges open or close meanwhile.
        const std::uint32_t ident = in.ConsumeIntegralInRange<std::uint32_t>(0, 20000);
        if (in.ConsumeBool())
          h.on_window_open(ident);
        else
          h.on_window_close(ident);
        break;
      }
    }
    fuzz::check_strings(h);
  }
  return 0;
}
