// Scenarios for a panel: one command a line, run between frames before the
// panel is drawn. Commands:
//   set TOKEN VALUE                 set a simulator variable (0x.. for packed codes)
//   ticks N                         advance the tick count
//   frame [N]                       update every placed gauge, N times
//   select ID                       the simulator's current selection (string highlights)
//   window IDENT shown|hidden       show or hide a panel window
//   click MODULE!GAUGE X Y          click at a gauge point (its first placement)
//   press MODULE!GAUGE X Y          press and hold there
//   click-window IDENT X Y          click at a window point; the topmost gauge with an area takes
//   it press-window IDENT X Y          press and hold at a window point repeat [N] repeats of the
//   held area drag X Y                        drag the held area to a point (of the gauge or window
//   pressed) release                         let go
// '#' starts a comment. Errors name the file and line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "host/panel.h"

namespace host {

class PanelScenario {
 public:
  PanelScenario(Panel& panel, std::ostream& out) : panel_(panel), out_(out) {}
  void run_line(const std::string& line, const std::string& source, int line_number);
  void run_stream(std::istream& in, const std::string& source);
  void run_file(const std::string& path);

 private:
  Panel& panel_;
  std::ostream& out_;
  // Whether the held press was made at a window point, for drag coordinates.
  bool held_on_window_ = false;
};

}  // namespace host
