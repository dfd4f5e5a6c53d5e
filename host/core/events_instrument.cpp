// What the instrument gauges' events do to the simulator variables.
#include <cmath>

#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "host/core/simulator.h"
#include "host/core/variables.h"

namespace host {
namespace {

// The altimeter's setting steps in hundredths of an inch of mercury within
// the range of its scale card (the registry's); it is kept on whole
// hundredths so that steps do not accumulate rounding.
constexpr double kBaroStepInHg = 0.01;

EventEffect baro_step_effect(double step_inhg) {
  const Variable& baro = *variable(gauge::var::kBaroSetting);
  return [step_inhg, lowest = baro.min, highest = baro.max](Simulator& sim, std::uint32_t) {
    double setting = std::round((sim.get(gauge::var::kBaroSetting) + step_inhg) * 100) / 100;
    if (!(setting >= lowest)) setting = lowest;
    if (setting > highest) setting = highest;
    sim.set(gauge::var::kBaroSetting, setting);
  };
}

// A card that turns round, within the registry's 0 to 360 degrees.
EventEffect degrees_step_effect(std::uint32_t token, double step_deg) {
  const Variable& v = *variable(token);
  return wrap_step_effect(token, step_deg, v.min, v.max);
}

}  // namespace

void add_instrument_event_effects(Simulator& sim) {
  using namespace gauge;
  sim.on_event(event::kBaroIncrease, baro_step_effect(kBaroStepInHg));
  sim.on_event(event::kBaroDecrease, baro_step_effect(-kBaroStepInHg));
  sim.on_event(event::kGyroHeadingIncrease, degrees_step_effect(var::kGyroHeading, 1));
  sim.on_event(event::kGyroHeadingDecrease, degrees_step_effect(var::kGyroHeading, -1));
  sim.on_event(event::kAdfCardIncrease, degrees_step_effect(var::kAdfCard, 1));
  sim.on_event(event::kAdfCardDecrease, degrees_step_effect(var::kAdfCard, -1));
  sim.on_event(event::kVorCourseIncrease, degrees_step_effect(var::kVorCourse, 1));
  sim.on_event(event::kVorCourseDecrease, degrees_step_effect(var::kVorCourse, -1));
  // The clock knob sets the time: its left half steps the minute back, its
  // right half forward, within the hour.
  sim.on_event(event::kClockKnobLeft,
               wrap_step_effect(var::kClockMinute, -1, 0, units::kMinutesPerHour));
  sim.on_event(event::kClockKnobRight,
               wrap_step_effect(var::kClockMinute, 1, 0, units::kMinutesPerHour));
}

}  // namespace host
