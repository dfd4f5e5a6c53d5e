// The bench's drawing commands (see host/cli.h for the whole command line).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/host.h"

namespace host {

// render [--panel NAME|FILE] [--out DIR] [--main PNG] [--scenario FILE]...
//        [--set TOKEN=VALUE]... [--selection ID]
int render_panel_command(Host& host, const std::vector<std::string>& args, std::ostream& out);
// render-gauge MODULE!GAUGE --out PNG [--width PX] [--height PX] [--scenario FILE]...
//        [--set TOKEN=VALUE]... [--selection ID]
int render_gauge_command(Host& host, const std::vector<std::string>& args, std::ostream& out);

}  // namespace host
