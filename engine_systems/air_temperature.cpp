// TempAir: the outside air temperature dial, in degrees Fahrenheit.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/limited_reading.h"
#include "frame/mouse_areas.h"
#include "frame/sim_units.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

// Scales the host reading to Celsius with kCelsiusPerAirTemperatureUnit, then to Fahrenheit: a
// reading worth 0 °C gives 32, and one worth -40 °C gives -40.
constexpr double outside_air_f(double v) {
  return v * gauge::units::kCelsiusPerAirTemperatureUnit * 1.8 + 32;
}

constexpr gauge::FailureRecord kNeedleFailures[] = {{.key = 20, .action = 2}, {}};

}  // namespace

// The 5 matches the five points of dial::kOutsideAirF, and the needle range -60 to 160 is that
// scale's first and last value, so a reading of 180 °F holds the needle on the 160 mark.
constinit DialGauge<5> outside_air_temperature = gauge::make_needle_dial(
    outside_air_temperature,
    {.name = "TempAir",
     .width_mm = 100,
     .face = {.bitmap = bitmap::engine_switches::kOutsideAirFace.number},
     .needle_bitmap = bitmap::engine_switches::kOutsideAirNeedle.number,
     .needle_pivot_x = 10,
     .needle_pivot_y = 10,
     .token = gauge::var::kOutsideAirTemp,
     .callback = gauge::limited_needle<outside_air_f, gauge::clamp_to(-60, 160)>,
     .needle_failures = kNeedleFailures,
     .scale = dial::kOutsideAirF},
    gauge::gauge_mouse_areas(0xaa1a));

}  // namespace engine_systems
