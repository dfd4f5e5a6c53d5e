// The demo flight: run-up, take-off, a climbing turn, cruise and a descent
// to landing, flown over and over, moving the flight controls smoothly so
// that every needle, drum and card of the panel moves. It starts by moving
// each value from where it stands to the run-up.
#pragma once

#include <cstdint>
#include <vector>

#include "host/core/simulator.h"
#include "host/panel/panel_command.h"

namespace live {

class DemoFlight {
 public:
  // Starts at the simulator's current values.
  void start(const host::Simulator& sim);
  void stop() { running_ = false; }
  bool running() const { return running_; }
  // Sets the flight controls for `seconds` after the start, as the panel's
  // commands given to `run`; `sim` is read for what they depend on.
  void apply(const host::Simulator& sim, double seconds, const host::RunCommand& run) const;

  static double lap_seconds();  // one circuit, after the first blend

 private:
  bool running_ = false;
  std::vector<double> from_;  // pilot values at the start
};

}  // namespace live
