/*
 * Closes panel window 25 whenever the watched variable holds the exact bit pattern of 345218.0. On
 * each pre-update service call, the callback first refreshes the module variable through the host
 * lookup and then compares all 64 bits of its stored value. Every other service code returns at
 * once.
 */
#include "instruments/auto_close.h"

#include <cstdint>
#include <cstring>

#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/service_codes.h"
#include "frame/sim_vars.h"

namespace instruments {
namespace {

constexpr std::uint32_t kClosedWindow = 25;
// 345218.0 exactly: all 64 bits are compared, so nothing near it matches.
constexpr std::uint64_t kCloseSignalBits = 0x4115120800000000;

constinit gauge::ModuleVar auto_close_watch = gauge::bind_var(gauge::var::kAutoCloseWatch);

bool reads_close_signal(const gauge::ModuleVar& var) {
  std::uint64_t bits;
  // The bits are copied out with memcpy rather than compared as a double, so a value must match
  // bit for bit to count.
  std::memcpy(&bits, &var.value, sizeof bits);
  return bits == kCloseSignalBits;
}

}  // namespace

void GAUGE_CALL auto_close_callback(gauge::GaugeHeader*, std::int32_t service_code, std::uint32_t) {
  if (service_code != gauge::service_code::kPreUpdate) return;
  // The lookup comes before the test, so each test reads the value as it stands at this update.
  gauge::host::lookup_var(&auto_close_watch);
  if (reads_close_signal(auto_close_watch)) gauge::host::panel_window_close_ident(kClosedWindow);
}

}  // namespace instruments
