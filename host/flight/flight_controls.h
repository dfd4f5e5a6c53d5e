// The flight controls of the live panel: the simulator variables that the
// gauges read, in the units a pilot reads them, and how a pilot's value goes
// into the variable store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/core/simulator.h"

namespace live {

// The values a pilot's control may take, in the variable's own units.
struct VariableRange {
  std::uint32_t token = 0;
  double min = 0, max = 0;
};

enum class ControlKind {
  kNumber,        // store value = pilot value * scale + offset
  kComFrequency,  // MHz, kept as a packed code (122.50 -> 0x2250)
  kNavFrequency,  // MHz, kept as a packed code
  kSquawk,        // four octal digits, kept as a packed code
  kAdfFrequency,  // kHz: hundreds to units in one token, thousands and tenths in the next
};

struct FlightControl {
  std::uint32_t token = 0;
  const char* group = "";
  const char* label = "";
  const char* unit = "";
  ControlKind kind = ControlKind::kNumber;
  double min = 0, max = 0, step = 1;  // pilot units
  double scale = 1, offset = 0;       // kNumber only
};

std::span<const FlightControl> flight_controls();
const FlightControl* flight_control(std::uint32_t token);

// The ranges that `set` messages are checked against.
std::vector<VariableRange> flight_control_ranges();

// Puts a pilot's value into the variable store. An error (a squawk digit
// above 7) leaves the store as it was.
std::optional<std::string> apply_control(host::Simulator& sim, const FlightControl& control,
                                         double pilot_value);

}  // namespace live
