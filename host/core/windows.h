// Panel windows by ident: shown or hidden. A window ident that the panel
// configuration does not declare still takes open, close and toggle.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace host {

class PanelWindows {
 public:
  void declare(std::uint32_t ident, bool shown) { shown_[ident] = shown; }
  bool is_shown(std::uint32_t ident) const;
  void open(std::uint32_t ident) { shown_[ident] = true; }
  void close(std::uint32_t ident) { shown_[ident] = false; }
  void toggle(std::uint32_t ident) { shown_[ident] = !is_shown(ident); }
  std::vector<std::uint32_t> shown() const;
  const std::map<std::uint32_t, bool>& all() const { return shown_; }

 private:
  std::map<std::uint32_t, bool> shown_;
};

}  // namespace host
