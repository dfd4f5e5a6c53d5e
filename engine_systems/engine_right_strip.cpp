// EngineR: left main fuel quantity, fuel pressure and right main fuel quantity.
#include <cstdint>

#include "engine_systems/engine_strips.h"
#include "engine_systems/limited_reading.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr std::int32_t kFaceBitmap = 263;
constexpr std::int32_t kNeedleBitmap = 262;

constexpr double fuel_pressure_dial_units(double v) { return v / 1440; }

// Quantities between the F mark (25) and 30 are passed on beyond the scale.
constexpr Range kFuelQuantityGal = clamp_to(0, 30);

gauge::NonlinearityEntry left_main_gal_scale[] = {{.x = 33, .y = 24, .value = 0},
                                                  {.x = 79, .y = 24, .value = 10},
                                                  {.x = 115, .y = 24, .value = 20},
                                                  {.x = 138, .y = 24, .value = 25}};
gauge::NonlinearityEntry fuel_pressure_scale[] = {{.x = 342, .y = 24, .value = 0},
                                                  {.x = 397, .y = 24, .value = 5},
                                                  {.x = 430, .y = 24, .value = 8},
                                                  {.x = 450, .y = 24, .value = 10}};
gauge::NonlinearityEntry right_main_gal_scale[] = {{.x = 655, .y = 24, .value = 0},
                                                   {.x = 698, .y = 24, .value = 10},
                                                   {.x = 735, .y = 24, .value = 20},
                                                   {.x = 761, .y = 24, .value = 25}};

}  // namespace

constinit EngineStrip<3> engine_right =
    make_engine_strip<3>(engine_right, "EngineR", kFaceBitmap, kStripFailures,
                         {{{.bitmap = kNeedleBitmap,
                            .x = 85,
                            .y = 94,
                            .pivot_x = 8,
                            .pivot_y = 5,
                            .failures = kStripFailures,
                            .token = gauge::var::kFuelLeftMain,
                            .callback = limited_needle<unconverted, kFuelQuantityGal>,
                            .scale = left_main_gal_scale},
                           {.bitmap = kNeedleBitmap,
                            .x = 398,
                            .y = 94,
                            .pivot_x = 8,
                            .pivot_y = 5,
                            .failures = kStripFailures,
                            .token = gauge::var::kFuelPressure,
                            .callback = limited_needle<fuel_pressure_dial_units, clamp_to(0, 10)>,
                            .scale = fuel_pressure_scale},
                           {.bitmap = kNeedleBitmap,
                            .x = 710,
                            .y = 94,
                            .pivot_x = 8,
                            .pivot_y = 5,
                            .failures = kStripFailures,
                            .token = gauge::var::kFuelRightMain,
                            .callback = limited_needle<unconverted, kFuelQuantityGal>,
                            .scale = right_main_gal_scale}}});

}  // namespace engine_systems
