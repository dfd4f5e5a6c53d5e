// The panel.cfg reader: any bytes give a configuration or a HostError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/core/host.h"
#include "host/panel/panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    host::parse_panel_config_text(std::string_view(reinterpret_cast<const char*>(data), size),
                                  "fuzz.cfg");
  } catch (const host::HostError&) {
  }
  return 0;
}
