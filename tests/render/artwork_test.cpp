// Where the artwork puts things that the records fix elsewhere: checked on
// the drawn gauge, against the records.
#include <gtest/gtest.h>

#include "frame/sim_vars.h"
#include "render_support.h"

namespace {

class Artwork : public render_test::PanelTest {};

// The mouse area with this help id, in gauge pixels (areas of one level
// below the whole gauge, whose corner is the gauge's).
const gauge::MouseRect* area_with_help(const gauge::GaugeHeader& g, std::uint32_t help_id) {
  for (const gauge::MouseRect* r = g.mouse_areas; r && r->type != gauge::kMouseEnd; ++r)
    if (r->help_id == help_id) return r;
  return nullptr;
}

TEST_F(Artwork, EachMarkerLampLightsUnderItsHelpArea) {
  one_gauge("RadioStack!RadioAudio", 0, 0, 603, 603, 126);
  host.sim().set(gauge::var::kMarkerBeacon, 0);
  const render::Image dark = frame_and_render();
  const gauge::GaugeHeader& header = *panel->gauges()[0]->instance->header();
  struct Lamp {
    int marker;
    std::uint32_t help_id;
  } const lamps[] = {{1, 0xAB49}, {2, 0xAB47}, {3, 0xAB48}};  // outer, middle, inner
  for (const Lamp& lamp : lamps) {
    SCOPED_TRACE(lamp.marker);
    const gauge::MouseRect* area = area_with_help(header, lamp.help_id);
    ASSERT_NE(area, nullptr);
    host.sim().set(gauge::var::kMarkerBeacon, lamp.marker);
    const render::Image lit = frame_and_render();
    int changed = 0;
    for (int y = 0; y < lit.height(); ++y)
      for (int x = 0; x < lit.width(); ++x) {
        if (lit.at(x, y) == dark.at(x, y)) continue;
        ++changed;
        EXPECT_TRUE(x >= area->x && x < area->x + area->width && y >= area->y &&
                    y < area->y + area->height)
            << "lit pixel " << x << "," << y << " outside the help area";
      }
    EXPECT_GT(changed, 20);
  }
}

}  // namespace
