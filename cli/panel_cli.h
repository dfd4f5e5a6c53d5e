// The bench's drawing commands (see cli/cli.h for the whole command line).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/host.h"

namespace cli {

// What render and render-gauge are given, as the command line read it.
struct RenderOptions {
  std::string panel = "default";        // render: default, no-tach or a panel.cfg
  std::string out_dir;                  // render: every window's PNG in this folder
  std::string main_png;                 // render: the main window; render-gauge: the gauge
  std::string gauge;                    // render-gauge: MODULE!GAUGE
  int width_px = 0, height_px = 0;      // render-gauge: 0, the gauge's own size
  std::vector<std::string> scenarios;   // files, run first
  std::vector<std::string> sets;        // TOKEN=VALUE
  std::vector<std::string> selections;  // IDs
  std::string light;                    // day, dusk or night; empty: as the scenarios leave it
  std::vector<std::string> failures;    // KEY or NAME
};

int render_panel_command(host::Host& host, const RenderOptions& options, std::ostream& out);
int render_gauge_command(host::Host& host, const RenderOptions& options, std::ostream& out);

}  // namespace cli
