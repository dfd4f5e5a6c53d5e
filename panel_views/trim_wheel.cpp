/*
 * Turns the trim wheel's icon one frame for each change of pitch trim. Each call looks up the trim
 * and compares it with the reading from the previous call, so the wheel stands still while the
 * trim holds. The first call only records the reading and shows frame 0.
 */
#include <cstdint>

#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/sim_vars.h"
#include "panel_views/console_controls.h"

namespace panel_views {
namespace {

constexpr std::int8_t kLastWheelFrame = 5;

bool trim_wheel_started = false;
double previous_trim_rad = 0;
std::int8_t wheel_frame = 0;
// The wheel's icon has no variable of its own; it reads the trim here.
gauge::ModuleVar trim_reading = gauge::bind_var(gauge::var::kPitchTrim);

}  // namespace

double GAUGE_CALL trim_wheel_frame(gauge::IconElement*) {
  gauge::host::lookup_var(&trim_reading);
  const double trim_rad = gauge::var_f64(trim_reading);
  if (!trim_wheel_started) {
    previous_trim_rad = trim_rad;
    trim_wheel_started = true;
    return 0;
  }
  // Falling trim steps the frame up, wrapping from 5 to 0; rising trim steps it down, wrapping
  // from 0 to 5.
  if (trim_rad < previous_trim_rad)
    wheel_frame = wheel_frame >= kLastWheelFrame ? 0 : static_cast<std::int8_t>(wheel_frame + 1);
  else if (trim_rad > previous_trim_rad)
    wheel_frame = wheel_frame <= 0 ? kLastWheelFrame : static_cast<std::int8_t>(wheel_frame - 1);
  previous_trim_rad = trim_rad;
  return wheel_frame;
}

}  // namespace panel_views
