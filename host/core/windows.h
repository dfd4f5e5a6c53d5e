// Panel windows, shown or hidden, by key. A gauge reaches a window by its
// numeric ident, which is its key; a window that no gauge can reach (its ident
// is a word, or another window answers its number) has a key above every
// ident, so that nothing a gauge passes ever names it. A key that the panel
// configuration does not declare still takes open, close and toggle.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

using WindowKey = std::uint64_t;
// The first key past every ident a gauge can pass.
inline constexpr WindowKey kFirstUnreachableWindowKey = WindowKey{1} << 32;
// The key of window NN of a panel configuration that no gauge can reach.
inline constexpr WindowKey unreachable_window_key(int number) {
  return kFirstUnreachableWindowKey + static_cast<WindowKey>(number);
}
// A key for messages: the ident, or "WindowNN" for a window no gauge reaches.
std::string window_key_text(WindowKey key);

class PanelWindows {
 public:
  void declare(WindowKey key, bool shown) { shown_[key] = shown; }
  bool is_shown(WindowKey key) const;
  void open(WindowKey key) { shown_[key] = true; }
  void close(WindowKey key) { shown_[key] = false; }
  void toggle(WindowKey key) { shown_[key] = !is_shown(key); }
  std::vector<WindowKey> shown() const;
  const std::map<WindowKey, bool>& all() const { return shown_; }

 private:
  std::map<WindowKey, bool> shown_;
};

}  // namespace host
