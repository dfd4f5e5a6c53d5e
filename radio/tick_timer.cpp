/*
 * Measures elapsed host ticks for a timer whose start mark the caller keeps, reading the tick
 * count afresh on each call.
 */
#include "radio/tick_timer.h"

#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/safe_math.h"
#include "frame/sim_vars.h"
#include "radio/radio_state.h"

namespace radio {
namespace {

double read_tick_count() {
  gauge::ModuleVar tick{.token = gauge::var::kTickCount};
  gauge::host::lookup_var(&tick);
  return gauge::var_f64(tick);
}

}  // namespace

std::int8_t elapsed_counts(std::int32_t& start_mark) {
  const double now = read_tick_count();
  // An idle timer takes the current count as its mark, so its first reading returns 0.
  if (start_mark == kTimerIdle) start_mark = gauge::trunc_wrap_i32(now);
  return gauge::trunc_wrap_i8(now - static_cast<double>(start_mark));
}

}  // namespace radio
