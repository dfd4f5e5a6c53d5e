// EngineL: oil temperature and oil pressure.
#include <cstdint>

#include "engine_systems/engine_strips.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr std::int32_t kFaceBitmap = 260;
constexpr std::int32_t kNeedleBitmap = 262;

constexpr double rankine_to_fahrenheit(double v) { return v - 459.67; }
constexpr double psf_to_psi(double v) { return v / 144; }

gauge::NonlinearityEntry oil_temperature_f_scale[] = {{.x = 219, .y = 24, .value = 75},
                                                      {.x = 248, .y = 24, .value = 180},
                                                      {.x = 298, .y = 24, .value = 260}};
gauge::NonlinearityEntry oil_pressure_psi_scale[] = {{.x = 502, .y = 24, .value = 25},
                                                     {.x = 555, .y = 24, .value = 60},
                                                     {.x = 608, .y = 24, .value = 90}};

}  // namespace

constinit EngineStrip<2> engine_left =
    make_engine_strip<2>(engine_left, "EngineL", kFaceBitmap, kStripFailures,
                         {{{.bitmap = kNeedleBitmap,
                            .x = 242,
                            .y = 94,
                            .pivot_x = 8,
                            .pivot_y = 5,
                            .failures = kStripFailures,
                            .token = gauge::var::kOilTemperature,
                            .callback = limited_needle<rankine_to_fahrenheit, clamp_to(75, 260)>,
                            .scale = oil_temperature_f_scale},
                           {.bitmap = kNeedleBitmap,
                            .x = 554,
                            .y = 94,
                            .pivot_x = 8,
                            .pivot_y = 5,
                            .failures = kStripFailures,
                            .token = gauge::var::kOilPressure,
                            .callback = limited_needle<psf_to_psi, clamp_to(25, 90)>,
                            .scale = oil_pressure_psi_scale}}});

}  // namespace engine_systems
