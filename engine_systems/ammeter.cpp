// Amps: the ammeter.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr gauge::FailureRecord kFailures[] = {
    {.key = 20, .action = 2}, {.key = 10, .action = 1}, {}};

auto current_a_scale = dial::kAmmeterAmps.points;  // the host writes its angles

}  // namespace

constinit DialGauge ammeter =
    make_dial_gauge(ammeter, {.name = "Amps",
                              .width_mm = 80,
                              .help_id = 0,
                              .face_bitmap = 336,
                              .face_failures = kFailures,
                              .needle = {.bitmap = 337,
                                         .x = dial::kAmmeterAmps.pivot_x,
                                         .y = dial::kAmmeterAmps.pivot_y,
                                         .pivot_x = 1,
                                         .pivot_y = 5,
                                         .failures = kFailures,
                                         .token = gauge::var::kAmmeter,
                                         .callback = limited_needle<unconverted, clamp_to(0, 60)>,
                                         .scale = current_a_scale}});

}  // namespace engine_systems
