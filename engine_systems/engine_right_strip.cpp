// EngineR: left main fuel quantity, fuel pressure and right main fuel quantity.
#include <cstdint>

#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_strips.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/limited_reading.h"
#include "frame/sim_units.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr double fuel_pressure_dial_units(double v) {
  return v / gauge::units::kFuelPressurePerPsi;
}

// Quantities between the F mark (25) and 30 are passed on beyond the scale.
constexpr gauge::Limits kFuelQuantityGal = gauge::clamp_to(0, 30);

auto left_main_gal_scale = dial::kLeftMainGal.points;    // the host writes its angles
auto fuel_pressure_scale = dial::kFuelPressure.points;   // the host writes its angles
auto right_main_gal_scale = dial::kRightMainGal.points;  // the host writes its angles

}  // namespace

constinit EngineStrip<3> engine_right = make_engine_strip<3>(
    engine_right, "EngineR", bitmap::engine_switches::kEngineRightFace.number, kStripFailures,
    {{{.bitmap = bitmap::engine_switches::kStripNeedle.number,
       .x = dial::kLeftMainGal.pivot_x,
       .y = dial::kLeftMainGal.pivot_y,
       .pivot_x = 8,
       .pivot_y = 5,
       .token = gauge::var::kFuelLeftMain,
       .callback = gauge::limited_needle<gauge::unconverted, kFuelQuantityGal>,
       .scale = left_main_gal_scale,
       .failures = kStripFailures},
      {.bitmap = bitmap::engine_switches::kStripNeedle.number,
       .x = dial::kFuelPressure.pivot_x,
       .y = dial::kFuelPressure.pivot_y,
       .pivot_x = 8,
       .pivot_y = 5,
       .token = gauge::var::kFuelPressure,
       .callback = gauge::limited_needle<fuel_pressure_dial_units, gauge::clamp_to(0, 10)>,
       .scale = fuel_pressure_scale,
       .failures = kStripFailures},
      {.bitmap = bitmap::engine_switches::kStripNeedle.number,
       .x = dial::kRightMainGal.pivot_x,
       .y = dial::kRightMainGal.pivot_y,
       .pivot_x = 8,
       .pivot_y = 5,
       .token = gauge::var::kFuelRightMain,
       .callback = gauge::limited_needle<gauge::unconverted, kFuelQuantityGal>,
       .scale = right_main_gal_scale,
       .failures = kStripFailures}}});

}  // namespace engine_systems
