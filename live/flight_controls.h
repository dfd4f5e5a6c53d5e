// The flight controls of the live panel: the variables a pilot sets from its
// drawer, in the drawer's order and groups. Their units, ranges and codes
// are the variable registry's (host/core/variables.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/simulator.h"
#include "host/core/variables.h"

namespace live {

// The values a pilot's control may take, in the pilot's units.
struct VariableRange {
  std::uint32_t token = 0;
  double min = 0, max = 0;
};

struct FlightControl {
  std::uint32_t token = 0;
  const char* group = "";
  const char* label = "";
  const host::Variable* variable = nullptr;  // one with a pilot unit
  const host::PilotUnit& pilot() const { return *variable->pilot; }
};

std::span<const FlightControl> flight_controls();
const FlightControl* flight_control(std::uint32_t token);

// The ranges that `set` messages are checked against.
std::vector<VariableRange> flight_control_ranges();

// The control's value as the pilot reads it.
double control_value(const host::Simulator& sim, const FlightControl& control);

}  // namespace live
