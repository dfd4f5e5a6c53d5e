// Files beside a panel configuration: the configuration itself and the
// windows' background bitmaps, read with a bound on their size.
#pragma once

#include <cstddef>
#include <string>

#include "host/panel/panel_config.h"
#include "render/canvas.h"

namespace host {

inline constexpr std::size_t kMaxPanelBitmapBytes = 64u << 20;

// The whole file; HostError naming the path when it cannot be read, is no
// regular file (a FIFO, a device, a folder: never opened, so never waited
// on) or is larger than max_bytes.
std::string read_bounded_file(const std::string& path, std::size_t max_bytes, const char* what);

// The window's background bitmap (file=) from the panel folder, pure black
// transparent; HostError naming the configuration's line and the file, also
// when the name leads out of the panel folder (through a link, say).
render::Image read_panel_bitmap(const PanelConfig& config, const WindowConfig& window);

// Where a module of the configuration is loaded from: a folder that the
// configuration names for it (relative to the gauges folder), else the panel
// folder when the module file is there, else the gauges folder.
std::string panel_module_path(const PanelConfig& config, const std::string& gauges_dir,
                              const std::string& module);

}  // namespace host
