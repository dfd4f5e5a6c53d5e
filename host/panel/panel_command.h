// Every input to a panel, whatever its source (scenario lines and command
// line options, browser messages, presets, FlightGear), as one typed command
// that the panel carries out: Panel::run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "host/core/windows.h"
#include "render/lighting.h"

namespace host {

class GaugeInstance;

// Button down at a window point (window pixels at 100%): the topmost gauge
// with a mouse area there takes it. A held repeat area repeats by the
// panel's time until the release, counted from when the press was received
// (the frames' steady clock; none: the last frame's time), so that a slow
// frame cannot turn a click into several steps.
struct PressCommand {
  WindowKey window_ident = 0;  // the window's key (host/core/windows.h)
  int x = 0, y = 0;
  std::optional<double> received_s = {};
};
// Button down at a point of one placed gauge (gauge pixels).
struct PressGaugeCommand {
  GaugeInstance* gauge = nullptr;
  int x = 0, y = 0;
  std::optional<double> received_s = {};
};
// The held button moved: a point of the pressed window, or of the pressed
// gauge when the press was at a gauge point.
struct DragCommand {
  int x = 0, y = 0;
};
struct ReleaseCommand {};
// One repeat of the held area now, besides those the panel's time makes.
struct RepeatCommand {};
struct OpenWindowCommand {
  WindowKey ident = 0;  // the window's key
};
struct CloseWindowCommand {
  WindowKey ident = 0;  // the window's key
};
// A simulator variable in the variable store's own units. A value in the
// pilot's units (feet, knots, MHz) is turned into this by the flight
// controls before it gets here.
struct SetVariableCommand {
  std::uint32_t token = 0;
  double value = 0;
};
// A variable in the pilot's units (feet, knots, MHz, a squawk), as a flight
// control or the demo flight sets it: the variable registry turns it into
// the store's units and codes (host/core/variables.h). A value the registry
// refuses (out of range, a squawk digit above 7) changes nothing.
struct SetPilotValueCommand {
  std::uint32_t token = 0;
  double pilot_value = 0;
};
// An integer variable's code (a packed frequency, say), as it is stored.
struct SetCodeCommand {
  std::uint32_t token = 0;
  std::uint32_t code = 0;
};
// The light outside.
struct LightCommand {
  render::LightLevel level = render::LightLevel::kDay;
};
// The simulator's current selection, for string highlights.
struct SelectCommand {
  std::uint32_t id = 0;
};
// A failure key made active (failed) or ended (repaired).
struct FailCommand {
  std::uint32_t key = 0;
  bool failed = true;
};
// The tick count moved on by hand, besides what the panel's time adds.
struct TickCommand {
  double ticks = 0;
};

using PanelCommand =
    std::variant<PressCommand, PressGaugeCommand, DragCommand, ReleaseCommand, RepeatCommand,
                 OpenWindowCommand, CloseWindowCommand, SetVariableCommand, SetPilotValueCommand,
                 SetCodeCommand, LightCommand, SelectCommand, FailCommand, TickCommand>;

// Carries out a command: what a source that writes the panel's variables
// (the FlightGear link, the demo flight) is given, so that nothing writes
// them around the panel.
using RunCommand = std::function<void(const PanelCommand&)>;

// A table that writes variables one by one (the FlightGear link's) writes
// them as commands.
class CommandWriter {
 public:
  explicit CommandWriter(const RunCommand& run) : run_(&run) {}
  void set(std::uint32_t token, double value) const { (*run_)(SetVariableCommand{token, value}); }
  void set_code(std::uint32_t token, std::uint32_t code) const {
    (*run_)(SetCodeCommand{token, code});
  }

 private:
  const RunCommand* run_;
};

}  // namespace host
