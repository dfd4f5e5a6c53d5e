// Amps: the ammeter.
#include "engine_systems/dial_scales.h"
#include "engine_systems/engine_dials.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/limited_reading.h"
#include "frame/mouse_areas.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

// One list serves both the face and the needle, and like every failure list here it is closed by
// an empty record.
constexpr gauge::FailureRecord kFailures[] = {
    {.key = 20, .action = 2}, {.key = 10, .action = 1}, {}};

}  // namespace

// The host value is taken as amps unchanged and held to 0 to 60, the first and last points of
// dial::kAmmeterAmps, whose four points match DialGauge<4>; a reading of -5 draws at 0.
constinit DialGauge<4> ammeter = gauge::make_needle_dial(
    ammeter,
    {.name = "Amps",
     .width_mm = 80,
     .face = {.bitmap = bitmap::engine_switches::kAmmeterFace.number, .failures = kFailures},
     .needle_bitmap = bitmap::engine_switches::kAmmeterNeedle.number,
     .needle_pivot_x = 1,
     .needle_pivot_y = 5,
     .token = gauge::var::kAmmeter,
     .callback = gauge::limited_needle<gauge::unconverted, gauge::clamp_to(0, 60)>,
     .needle_failures = kFailures,
     .scale = dial::kAmmeterAmps},
    gauge::gauge_mouse_areas(0));

}  // namespace engine_systems
