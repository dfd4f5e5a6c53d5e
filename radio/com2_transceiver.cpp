#include "radio/com2_transceiver.h"

#include "frame/frequency_code.h"
#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/sim_events.h"
#include "radio/frequency_text.h"
#include "radio/radio_state.h"
#include "radio/tick_timer.h"

namespace radio {
namespace {

constexpr std::int8_t kPressedCounts = 4;

gauge::Code standby_copy() { return gauge::var_code(com2_standby_var); }

void set_standby_copy(gauge::Code code) {
  gauge::set_var_int(com2_standby_var, static_cast<std::int32_t>(code));
  com2_standby_known = 1;
}

// Until the module has set its copy itself, the first step starts from the
// standby frequency that the host shows. From then on the copy leads: the
// host may carry out the events sent for earlier steps and transfers later
// than the next click comes, and each step must build on the one before.
template <gauge::Code (*Step)(gauge::Code)>
std::int32_t GAUGE_CALL standby_step(gauge::MousePoint*, std::uint32_t) {
  if (!com2_standby_known) gauge::host::lookup_var(&com2_standby_var);
  set_standby_copy(Step(standby_copy()));
  gauge::host::trigger_key_event(gauge::event::kCom2StandbySet, standby_copy());
  return 0;
}

}  // namespace

double GAUGE_CALL com2_display(gauge::StringElement* display) {
  const gauge::Code code = gauge::var_code(display->source[0]);
  if (com2_power == 1)
    show_frequency(display, code);
  else
    show_nothing(display);
  return code;
}

std::int32_t GAUGE_CALL com2_standby_whole_down(gauge::MousePoint* p, std::uint32_t f) {
  return standby_step<gauge::com_whole_dec>(p, f);
}
std::int32_t GAUGE_CALL com2_standby_whole_up(gauge::MousePoint* p, std::uint32_t f) {
  return standby_step<gauge::com_whole_inc>(p, f);
}
std::int32_t GAUGE_CALL com2_standby_fract_down(gauge::MousePoint* p, std::uint32_t f) {
  return standby_step<gauge::com_fract_dec>(p, f);
}
std::int32_t GAUGE_CALL com2_standby_fract_up(gauge::MousePoint* p, std::uint32_t f) {
  return standby_step<gauge::com_fract_inc>(p, f);
}

// After the swap the in-use code read here is the standby frequency, so the
// copy follows the swap without waiting for the host to show it.
std::int32_t GAUGE_CALL com2_transfer(gauge::MousePoint*, std::uint32_t) {
  com2_xfer_pressed = static_cast<std::int8_t>(1 - com2_xfer_pressed);
  gauge::host::lookup_var(&com2_active_var);
  const gauge::Code in_use = gauge::var_code(com2_active_var);
  gauge::host::trigger_key_event(gauge::event::kCom2Swap, 1);
  set_standby_copy(in_use);
  return 0;
}

double GAUGE_CALL com2_transfer_button(gauge::IconElement*) {
  if (com2_xfer_pressed == 0) {
    com2_xfer_start = kTimerIdle;
    return 0;
  }
  if (elapsed_counts(com2_xfer_start) > kPressedCounts) {
    com2_xfer_pressed = 0;
    com2_xfer_start = kTimerIdle;
  }
  return com2_xfer_pressed;
}

}  // namespace radio
