// The keys of a [WindowNN] section that the bench reads, writes and checks,
// in the order a new section lists them: one table for the reader (which
// keeps every other key as ignored, for the check to note) and the writer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/panel/panel_config.h"

namespace host {

enum class WindowKeyName {
  kSizeMm,
  kFile,
  kBackgroundColor,
  kPosition,
  kWindowPos,
  kWindowSize,
  kVisible,
  kIdent,
  kZorder,
  kNomenu,
};

struct WindowKeyRow {
  WindowKeyName key;
  std::string_view name;  // lower case, as keys are compared
  // The value as the file holds it for this window; nullopt where the key
  // is left out (its default).
  std::optional<std::string> (*value)(const WindowConfig& w);
};

std::span<const WindowKeyRow> window_keys();
// The row of a lower-case key; null for a key the bench does not read.
const WindowKeyRow* window_key(std::string_view name);

}  // namespace host
