// A board's map file: read whole or refused with a HostError that names the
// source and a line; what is read names only actions and lamps of the tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "boards/board_map.h"
#include "boards/protocol_table.h"
#include "host/core/host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const boards::BoardMap map = boards::parse_board_map(text, "fuzz.map");
    for (const boards::InputMapping& m : map.inputs)
      if (!m.action || boards::find_action(m.action->name) != m.action) std::abort();
    for (const boards::LampMapping& l : map.lamps)
      if (!l.lamp || boards::find_lamp(l.lamp->name) != l.lamp) std::abort();
    for (int level : map.brightness)
      if (level < 0 || level > boards::protocol::kMaxLevel) std::abort();
  } catch (const host::HostError& e) {
    if (std::string_view(e.what()).rfind("fuzz.map:", 0) != 0) std::abort();
  }
  return 0;
}
