// The split master switch: its picture, and the avionics master that follows it.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace engine_systems {

// Frame 0 both halves off, 1 battery only, 2 alternator only, 3 both; -1
// (not drawn) for a half that is neither off nor exactly on.
double GAUGE_CALL master_switch_frame(gauge::IconElement* e);

// Gauge callback of the switch row. On the draw step (service code 10) it
// switches the avionics master on when both halves are on and off otherwise,
// sending the event only when the avionics master disagrees.
void GAUGE_CALL avionics_follower(gauge::GaugeHeader* gauge, std::int32_t service_code,
                                  std::uint32_t extra);

}  // namespace engine_systems
