/*
 * Defines the module's shared state with its load-time values: knobs and transponder off, COM 2
 * and ADF unpowered, every timer idle, and the COM switch lever up.
 */
#include "radio/radio_state.h"

#include "frame/module_var.h"
#include "frame/sim_vars.h"

namespace radio {

std::int8_t com1_knob = kCom1Off;
std::int8_t nav1_knob = kNav1Off;
std::int8_t xpdr_mode = kModeOff;
std::int8_t com2_power = 0;
std::int8_t com2_xfer_pressed = 0;
std::int8_t com2_standby_known = 0;
// These two are bound to their simulator variables as the module loads, before any gauge callback
// runs.
gauge::ModuleVar com2_active_var = gauge::bind_var(gauge::var::kCom2Active);
gauge::ModuleVar com2_standby_var = gauge::bind_var(gauge::var::kCom2Standby);
std::int32_t xpdr_test_start = kTimerIdle;
std::int32_t reply_blink_start = kTimerIdle;
std::int32_t com2_xfer_start = kTimerIdle;

std::int8_t adf_power = 0;
std::int8_t com_switch = 1;

}  // namespace radio
