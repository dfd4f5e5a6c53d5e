// The COM 2 transceiver of radioMain: in-use and standby displays, the power
// knob, the standby step areas and the transfer button.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace radio {

// Both displays: the host's code of their first variable, as text while the
// power is on; returns the code.
double GAUGE_CALL com2_display(gauge::StringElement* display);

// The standby step areas: step the module's standby copy and hand it to the host.
std::int32_t GAUGE_CALL com2_standby_whole_down(gauge::MousePoint*, std::uint32_t);
std::int32_t GAUGE_CALL com2_standby_whole_up(gauge::MousePoint*, std::uint32_t);
std::int32_t GAUGE_CALL com2_standby_fract_down(gauge::MousePoint*, std::uint32_t);
std::int32_t GAUGE_CALL com2_standby_fract_up(gauge::MousePoint*, std::uint32_t);

// The transfer area: swaps in-use and standby and presses (or releases) the button.
std::int32_t GAUGE_CALL com2_transfer(gauge::MousePoint*, std::uint32_t);

// The transfer button's image: pressed for elapsed counts 0 to 4, then it springs back.
double GAUGE_CALL com2_transfer_button(gauge::IconElement*);

}  // namespace radio
