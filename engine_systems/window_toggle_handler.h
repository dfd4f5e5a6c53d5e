// The click handler that shows a panel window if hidden and hides it if shown,
// giving back the host's result: window toggle gauges and close buttons.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/host_services.h"

namespace engine_systems {

template <std::uint32_t Ident>
std::int32_t GAUGE_CALL toggle_window(gauge::MousePoint*, std::uint32_t) {
  return gauge::host::panel_window_toggle(Ident);
}

}  // namespace engine_systems
