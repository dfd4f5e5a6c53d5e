// Amps: the ammeter.
#include "engine_systems/engine_dials.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr gauge::FailureRecord kFailures[] = {
    {.key = 20, .action = 2}, {.key = 10, .action = 1}, {}};

gauge::NonlinearityEntry current_a_scale[] = {{.x = 63, .y = 105, .value = 0},
                                              {.x = 120, .y = 80, .value = 20},
                                              {.x = 183, .y = 80, .value = 40},
                                              {.x = 241, .y = 106, .value = 60}};

}  // namespace

constinit DialGauge ammeter =
    make_dial_gauge(ammeter, {.name = "Amps",
                              .width_mm = 80,
                              .help_id = 0,
                              .face_bitmap = 336,
                              .face_failures = kFailures,
                              .needle = {.bitmap = 337,
                                         .x = 151,
                                         .y = 220,
                                         .pivot_x = 1,
                                         .pivot_y = 5,
                                         .failures = kFailures,
                                         .token = gauge::var::kAmmeter,
                                         .callback = limited_needle<unconverted, clamp_to(0, 60)>,
                                         .scale = current_a_scale}});

}  // namespace engine_systems
