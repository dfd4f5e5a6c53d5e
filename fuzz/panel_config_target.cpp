// The panel.cfg reader: any bytes give a configuration or a HostError; in a
// configuration every window has a key of its own, and only a window whose
// ident is a number no window before it took has that number for its key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "host/core/host.h"
#include "host/panel/panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const host::PanelConfig config = host::parse_panel_config_text(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cfg");
    std::set<host::WindowKey> keys;
    for (const host::WindowConfig& w : config.windows) {
      if (!keys.insert(w.key).second) std::abort();
      const bool reached = w.key < host::kFirstUnreachableWindowKey;
      if (reached && (!w.ident_word.empty() || w.key != w.ident)) std::abort();
    }
  } catch (const host::HostError&) {
  }
  return 0;
}
