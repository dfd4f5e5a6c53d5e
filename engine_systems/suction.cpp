// Succion: the suction gauge, inches of mercury. Its scale has no point for the 4 mark.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/limited_reading.h"
#include "frame/mouse_areas.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

// This failure list belongs to the needle alone: two key and action pairs, closed by an empty
// entry.
constexpr gauge::FailureRecord kNeedleFailures[] = {
    {.key = 20, .action = 2}, {.key = 2, .action = 2}, {}};

}  // namespace

// The three scale points come from dial::kSuctionInHg. The reading reaches the needle unconverted,
// bounded by clamp_to(2, 8), and the mouse areas carry only help id 0xab66.
constinit DialGauge<3> suction = gauge::make_needle_dial(
    suction,
    {.name = "Succion",
     .width_mm = 70,
     .face = {.bitmap = bitmap::systems_panel::kSuctionFace.number},
     .needle_bitmap = bitmap::systems_panel::kSuctionNeedle.number,
     .needle_pivot_x = 40,
     .needle_pivot_y = 14,
     .token = gauge::var::kSuction,
     .callback = gauge::limited_needle<gauge::unconverted, gauge::clamp_to(2, 8)>,
     .needle_failures = kNeedleFailures,
     .scale = dial::kSuctionInHg},
    gauge::gauge_mouse_areas(0xab66));

}  // namespace engine_systems
