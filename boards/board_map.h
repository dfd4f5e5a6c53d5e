// A board's map file: which of the panel's actions each of the board's
// inputs is, and what each of its outputs shows. INI style, as panel.cfg:
//
//   [board]
//   name = panel-board            ; the hello's board name (optional)
//   [inputs]
//   com-outer = com1-whole        ; INPUT = ACTION (panel_bench board --actions)
//   sw1 = battery
//   [outputs]
//   display = COM 1 frequency     ; a variable in the pilot's units
//   outer = outer-marker          ; LAMP OUTPUT = LAMP
//   brightness = 15 10 2 6        ; by day, dusk, night, night with panel lights
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "boards/actions.h"
#include "host/core/host.h"

namespace boards {

inline constexpr std::size_t kMaxMapFileBytes = 64 * 1024;

struct InputMapping {
  std::string input = {};  // the board's name for it
  const Action* action = nullptr;
  int line = 0;
};
struct LampMapping {
  std::string output = {};
  const Lamp* lamp = nullptr;
  int line = 0;
};

struct BoardMap {
  std::string source = {};  // the file, for messages
  std::string board = {};   // empty: any board
  std::vector<InputMapping> inputs = {};
  const host::Variable* display = nullptr;  // none: the display stays blank
  std::vector<LampMapping> lamps = {};
  std::array<int, 4> brightness = {15, 10, 2, 6};  // day, dusk, night, night lit

  const InputMapping* input(std::string_view name) const;
};

// Reads a map from its text. Throws host::HostError "<source>:<line>: ..."
// for anything it does not take: an unknown section, key or action, a
// value out of range, a key twice.
BoardMap parse_board_map(std::string_view text, const std::string& source);
// The file, read with a bound (kMaxMapFileBytes).
BoardMap read_board_map(const std::string& path);

// "default" names the shipped map of the default panel beside the gauges
// folder (GAUGES/../firmware/panel-board.map, as in a build folder and in
// dist/); any other text is a path.
std::string shipped_map_path(const std::string& name, const std::string& gauges_dir);
BoardMap board_map_named(const std::string& name_or_path,
                         const std::string& gauges_dir = host::default_gauges_dir());

}  // namespace boards
