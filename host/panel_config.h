// The panel configuration: which windows exist and which gauges each holds.
//
//   # a comment (a line whose first non-blank character is '#' or ';')
//   [modules]
//   FlightInstruments = ../gauges-no-tach   # folder of a module, relative to the gauges folder
//
//   [Main panel]                 # one section per window, named as the user sees it
//   ident = 0                    # the window ident that gauges open, close and toggle
//   main = yes                   # the main window (exactly one)
//   size = 1400, 820             # pixels
//   shown = yes                  # shown at start
//   background = 60, 64, 68      # red, green, blue
//   label = 20, 700, Engine      # text on the background at x, y
//   gauge = FlightInstruments!Asi, 160, 20, 207      # MODULE!GAUGE, x, y, width[, height]
//
// A gauge's height defaults to its width times its native proportions. Gauges
// are drawn in the order given, later ones on top.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "host/render/canvas.h"

namespace host {

struct GaugePlacement {
  std::string module;
  std::string gauge;
  int x = 0, y = 0, width = 0, height = 0;  // height 0: from the gauge's proportions
  int line = 0;
};

struct PanelLabel {
  int x = 0, y = 0;
  std::string text;
};

struct WindowConfig {
  std::string name;
  std::uint32_t ident = 0;
  bool main = false;
  int width = 0, height = 0;
  bool shown = false;
  render::Rgba background{48, 52, 56, 255};
  std::vector<PanelLabel> labels;
  std::vector<GaugePlacement> gauges;
  int line = 0;
};

struct PanelConfig {
  std::string source;                                 // file name, for messages
  std::map<std::string, std::string> module_folders;  // module name -> folder
  std::vector<WindowConfig> windows;

  const WindowConfig& main_window() const;
  const WindowConfig* window(std::uint32_t ident) const;
};

// Parses a configuration; throws HostError "<source>:<line>: ..." on any fault.
PanelConfig parse_panel_config(std::istream& in, const std::string& source);
PanelConfig load_panel_config(const std::string& path);

// The configurations shipped inside the bench: "default" (the full build)
// and "no-tach" (the build without tachometer). Null for another name.
const char* builtin_panel_config(const std::string& name);
// A name of a built-in configuration, or a file path.
PanelConfig panel_config_named(const std::string& name_or_path);

}  // namespace host
