// The host bench's command line, callable in-process so that tests see its
// exit code and messages.
//
//   list [--gauges DIR] [MODULE...]
//       Loads each module (default: every module in DIR) and prints its gauges:
//       name, default width, number of elements and of clickable mouse areas.
//   run [--gauges DIR] (SCENARIO | - | -e LINE)...
//       Runs scenario files, standard input and -e lines in order, then prints
//       the events sent and the windows shown.
//   render [--gauges DIR] [--panel default|no-tach|PANEL.cfg] [--out DIR] [--main PNG]
//          [--scenario FILE]... [--set TOKEN=VALUE]... [--selection ID]
//       Places every gauge of a panel configuration (default: the shipped one,
//       DIR/../aircraft/panel/panel.cfg; modules beside a panel.cfg come first),
//       runs the scenario files (host/panel/scenario.h), sets the variables, runs
//       one frame and draws the main window to PNG and/or every window to DIR.
//   render-gauge MODULE!GAUGE --out PNG [--gauges DIR] [--width PX] [--height PX]
//          [--scenario FILE]... [--set TOKEN=VALUE]... [--selection ID]
//       The same for one gauge, at its own size or the size given.
//   check (PANEL.cfg|default|no-tach)... [--gauges DIR]
//       Loads panel configurations and the modules they name and reports what
//       each gets wrong (host/panel/panel_check.h); exit code 1 when it finds a problem.
//   serve [--gauges DIR] [--panel ...] [--port N] [--listen ADDR | --lan] ...
//       Serves the live panel (cli/serve_command.h).
//
// Every command answers --help with its options, generated from the same
// definitions that read them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Returns the process exit code: 0 on success, 1 on bad input, 2 on bad usage.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
