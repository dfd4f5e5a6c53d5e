// TempAir: the outside air temperature dial, in degrees Fahrenheit.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr double outside_air_f(double v) { return v * 256 * 1.8 + 32; }

constexpr gauge::FailureRecord kNeedleFailures[] = {{.key = 20, .action = 2}, {}};

auto air_temperature_f_scale = dial::kOutsideAirF.points;  // the host writes its angles

}  // namespace

constinit DialGauge outside_air_temperature =
    make_dial_gauge(outside_air_temperature,
                    {.name = "TempAir",
                     .width_mm = 100,
                     .help_id = 0xaa1a,
                     .face_bitmap = 309,
                     .face_failures = nullptr,
                     .needle = {.bitmap = 310,
                                .x = dial::kOutsideAirF.pivot_x,
                                .y = dial::kOutsideAirF.pivot_y,
                                .pivot_x = 10,
                                .pivot_y = 10,
                                .failures = kNeedleFailures,
                                .token = gauge::var::kOutsideAirTemp,
                                .callback = limited_needle<outside_air_f, clamp_to(-60, 160)>,
                                .scale = air_temperature_f_scale}});

}  // namespace engine_systems
