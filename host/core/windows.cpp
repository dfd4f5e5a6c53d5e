#include "host/core/windows.h"

namespace host {

bool PanelWindows::is_shown(std::uint32_t ident) const {
  auto it = shown_.find(ident);
  return it != shown_.end() && it->second;
}

std::vector<std::uint32_t> PanelWindows::shown() const {
  std::vector<std::uint32_t> idents;
  for (const auto& [ident, shown] : shown_)
    if (shown) idents.push_back(ident);
  return idents;
}

}  // namespace host
