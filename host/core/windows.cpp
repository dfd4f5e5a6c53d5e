/*
 * Renders window keys for messages and reads the shown flags that PanelWindows keeps by key; a key
 * never declared or opened counts as hidden.
 */
#include "host/core/windows.h"

namespace host {

std::string window_key_text(WindowKey key) {
  if (key < kFirstUnreachableWindowKey) return std::to_string(key);
  // Key kFirstUnreachableWindowKey + 7 gives Window07.
  const WindowKey number = key - kFirstUnreachableWindowKey;
  return "Window" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

bool PanelWindows::is_shown(WindowKey key) const {
  auto it = shown_.find(key);
  return it != shown_.end() && it->second;
}

std::vector<WindowKey> PanelWindows::shown() const {
  std::vector<WindowKey> keys;
  for (const auto& [key, shown] : shown_)
    if (shown) keys.push_back(key);
  return keys;
}

}  // namespace host
