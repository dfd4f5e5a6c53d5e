// Succion: the suction gauge, inches of mercury. Its scale has no point for the 4 mark.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr gauge::FailureRecord kNeedleFailures[] = {
    {.key = 20, .action = 2}, {.key = 2, .action = 2}, {}};

auto suction_inhg_scale = dial::kSuctionInHg.points;  // the host writes its angles

}  // namespace

constinit DialGauge suction =
    make_dial_gauge(suction, {.name = "Succion",
                              .width_mm = 70,
                              .help_id = 0xab66,
                              .face_bitmap = 339,
                              .face_failures = nullptr,
                              .needle = {.bitmap = 340,
                                         .x = dial::kSuctionInHg.pivot_x,
                                         .y = dial::kSuctionInHg.pivot_y,
                                         .pivot_x = 40,
                                         .pivot_y = 14,
                                         .failures = kNeedleFailures,
                                         .token = gauge::var::kSuction,
                                         .callback = limited_needle<unconverted, clamp_to(2, 8)>,
                                         .scale = suction_inhg_scale}});

}  // namespace engine_systems
