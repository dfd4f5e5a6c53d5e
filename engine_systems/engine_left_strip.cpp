// EngineL: oil temperature and oil pressure.
#include <cstdint>

#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_strips.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/limited_reading.h"
#include "frame/sim_units.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

// Rankine and Fahrenheit degrees are the same size, so only the zero moves.
constexpr double rankine_to_fahrenheit(double v) { return v - gauge::units::kRankineOffsetDegF; }
// A square foot is 144 square inches, so 8640 psf becomes 60 psi.
constexpr double psf_to_psi(double v) { return v / gauge::units::kSquareInchesPerSquareFoot; }

// A mutable copy is needed because the dial:: constants cannot be written.
auto oil_temperature_f_scale = dial::kOilTemperatureF.points;  // the host writes its angles
auto oil_pressure_psi_scale = dial::kOilPressurePsi.points;    // the host writes its angles

}  // namespace

// Each needle sits at its scale's pivot, with the needle bitmap's own pivot point at (8, 5). The
// ranges 75 to 260 °F and 25 to 90 psi are the scales' end values, so a 300 °F reading rests at
// 260.
constinit EngineStrip<2> engine_left = make_engine_strip<2>(
    engine_left, "EngineL", bitmap::engine_switches::kEngineLeftFace.number, kStripFailures,
    {{{.bitmap = bitmap::engine_switches::kStripNeedle.number,
       .x = dial::kOilTemperatureF.pivot_x,
       .y = dial::kOilTemperatureF.pivot_y,
       .pivot_x = 8,
       .pivot_y = 5,
       .token = gauge::var::kOilTemperature,
       .callback = gauge::limited_needle<rankine_to_fahrenheit, gauge::clamp_to(75, 260)>,
       .scale = oil_temperature_f_scale,
       .failures = kStripFailures},
      {.bitmap = bitmap::engine_switches::kStripNeedle.number,
       .x = dial::kOilPressurePsi.pivot_x,
       .y = dial::kOilPressurePsi.pivot_y,
       .pivot_x = 8,
       .pivot_y = 5,
       .token = gauge::var::kOilPressure,
       .callback = gauge::limited_needle<psf_to_psi, gauge::clamp_to(25, 90)>,
       .scale = oil_pressure_psi_scale,
       .failures = kStripFailures}}});

}  // namespace engine_systems
