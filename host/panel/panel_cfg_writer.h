// Writing an arranged panel back to its panel.cfg. Everything the bench does
// not edit stays as it was, byte for byte: other sections, unknown keys,
// comments, blank lines and key order. In a window whose keys changed only
// those lines change (a key added goes before the window's gauges); in a
// window whose gauges changed, its gaugeNN lines are written afresh, numbered
// from 00 in drawing order, where the first of them stood. New windows are
// listed in [Window Titles] and appended as sections of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/panel/panel_config.h"

namespace host {

// The text of `edited`, a copy of `original` (as read, with its `file`) whose
// windows were changed: edited windows are matched to the original's by their
// number; windows are never removed.
std::string panel_config_text(const PanelConfig& original, const PanelConfig& edited);

// How a save writes to a file descriptor; tests put a failing one in.
using WriteBytes = std::function<long(int fd, const char* data, std::size_t size)>;

// Removes what saves of `path` that did not finish left beside it (a bench
// killed while saving): PATH.saving and PATH.bak.saving of earlier versions,
// and the temporary files of unique names of this one. A link is removed
// itself, never what it points at. Returns the names removed, for the log.
std::vector<std::string> remove_save_leftovers(const std::string& path);

struct SavedPanelFile {
  std::vector<std::string> leftovers_removed;  // by remove_save_leftovers
};

// Replaces the file at `path` with `text`, keeping the previous file as
// PATH.bak. Each file is written to a new temporary file beside it (a unique
// name, created exclusively, never through a link), flushed to disk and
// renamed over the old one, so that a crash or a full disk leaves either the
// old file or the new one whole. Leftovers of earlier saves are removed
// first. Throws HostError naming the file and the fault (PATH or PATH.bak a
// link out of the folder, a FIFO, a device or a folder; a failed write); the
// old file is then untouched and no temporary file is left.
SavedPanelFile save_panel_config_file(const std::string& path, const std::string& text,
                                      const WriteBytes& write_bytes = {});

}  // namespace host
