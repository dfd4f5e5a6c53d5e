/*
 * Drives the split master switch's picture from its battery and alternator halves, and keeps the
 * avionics master in step with them. The three variables are file-level bindings shared by both
 * callbacks, and each is looked up before it is read. master_switch_frame is the switch row's icon
 * callback, and avionics_follower is that row's gauge callback.
 */
#include "engine_systems/master_switch.h"

#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/service_codes.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

gauge::ModuleVar battery_master = gauge::bind_var(gauge::var::kMasterBattery);
gauge::ModuleVar alternator = gauge::bind_var(gauge::var::kMasterAlternator);
gauge::ModuleVar avionics_master = gauge::bind_var(gauge::var::kAvionicsMaster);

// Off compares equal to 0 (so -0 is off too); on is exactly 1.
bool is_off(const gauge::ModuleVar& v) { return gauge::var_f64(v) == 0; }
bool is_on(const gauge::ModuleVar& v) { return gauge::var_f64(v) == 1; }

}  // namespace

double GAUGE_CALL master_switch_frame(gauge::IconElement*) {
  gauge::host::lookup_var(&battery_master);
  gauge::host::lookup_var(&alternator);
  // Example: battery 1 and alternator 0 give frame 1, while a half reading 0.5 matches no case and
  // falls through to -1.
  if (is_off(battery_master) && is_off(alternator)) return 0;
  if (is_on(battery_master) && is_off(alternator)) return 1;
  if (is_off(battery_master) && is_on(alternator)) return 2;
  if (is_on(battery_master) && is_on(alternator)) return 3;
  return -1;
}

void GAUGE_CALL avionics_follower(gauge::GaugeHeader*, std::int32_t service_code, std::uint32_t) {
  if (service_code != gauge::service_code::kPreDraw) return;
  gauge::host::lookup_var(&battery_master);
  gauge::host::lookup_var(&alternator);
  gauge::host::lookup_var(&avionics_master);
  // Example: with battery 1, alternator 0 and avionics 1, the else branch sends the event with 0.
  if (is_on(battery_master) && is_on(alternator)) {
    if (is_off(avionics_master)) gauge::host::trigger_key_event(gauge::event::kAvionicsMaster, 1);
  } else if (is_on(avionics_master)) {
    gauge::host::trigger_key_event(gauge::event::kAvionicsMaster, 0);
  }
}

}  // namespace engine_systems
