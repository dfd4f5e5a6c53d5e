// Carbheat, the carburettor heat lever, in both modules that carry it. The two
// share everything but the artwork's geometry: where the lever icon sits and
// how large the click area is.
#pragma once

#include <cstdint>

#include "frame/bitmap_size.h"
#include "frame/icon_gauge.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {

using CarbHeatGauge = gauge::IconGauge<1, 1>;

inline constexpr gauge::FailureRecord kCarbHeatFailures[] = {{.key = 2, .action = 2}, {}};

constexpr CarbHeatGauge make_carb_heat_gauge(CarbHeatGauge& self,
                                             const gauge::BitmapSize& background,
                                             const gauge::BitmapSize& lever, std::int32_t lever_x,
                                             std::int32_t click_width, std::int32_t click_height) {
  return gauge::make_icon_gauge<1, 1>(
      self, {.name = "Carbheat",
             .width_mm = 100,
             .help_id = 0xa00f,
             .background = background.number,
             .icons = {{.first_bitmap = lever.number,  // off, on
                        .frames = static_cast<std::uint32_t>(lever.frames),
                        .x = lever_x,
                        .token = gauge::var::kCarbHeat,
                        .failures = kCarbHeatFailures}},
             .areas = {gauge::click_event(0, 0, click_width, click_height,
                                          gauge::event::kCarbHeatToggle)}});
}

extern CarbHeatGauge carb_heat;

}  // namespace engine_systems
