/*
 * Turns a board map's INI text into a BoardMap, checking each line and throwing host::HostError as
 * "source:line: reason" at the first line it refuses. Section names are matched in lower case.
 * Keys in [inputs] become InputMapping entries bound to actions. In [outputs], display and
 * brightness set the map's variable and levels, and any other key becomes a LampMapping.
 * read_board_map reads a bounded file, and board_map_named first turns "default" into the shipped
 * map's path.
 */
#include "boards/board_map.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "boards/protocol.h"
#include "host/core/host.h"
#include "host/panel/ini_file.h"
#include "host/panel/panel_files.h"

namespace boards {

namespace {

// Being noreturn lets each check stand as a bare if, with the parse going on only when the line
// was taken.
[[noreturn]] void fail(const std::string& source, int line, const std::string& why) {
  throw host::HostError(source + ":" + std::to_string(line) + ": " + why);
}

bool is_name(std::string_view w) {
  return !w.empty() && w.size() <= protocol::kMaxWord &&
         std::all_of(w.begin(), w.end(), protocol::is_word_char);
}

// Splits on spaces and tabs. A fifth word fails before it is stored, because n already equals
// out.size(); fewer than four fail after the loop. "15 10 2 6" gives {15, 10, 2, 6}, while "15 10
// 2" fails with n = 3.
std::array<int, 4> brightness_levels(const std::string& value, const std::string& source,
                                     int line) {
  std::array<int, 4> out{};
  std::size_t n = 0;
  std::string_view rest = value;
  while (!rest.empty()) {
    const auto at = rest.find_first_not_of(" \t");
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at);
    // The last word has no blank after it, so find returns npos and min clamps it to the rest's
    // length.
    const auto end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    int v = -1;
    // from_chars takes a leading '-', so v < 0 refuses "-1". The p check refuses a word with
    // trailing text such as "7x".
    const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || v < 0 || v > protocol::kMaxLevel ||
        n == out.size())
      fail(source, line,
           "brightness takes four levels 0..15 (day, dusk, night, night with panel lights), "
           "not '" +
               value + "'");
    out[n++] = v;
  }
  if (n != out.size())
    fail(source, line,
         "brightness takes four levels 0..15 (day, dusk, night, night with panel lights), not '" +
             value + "'");
  return out;
}

}  // namespace

// A linear search that returns the first match, or nullptr. The parser also uses it to refuse an
// input mapped twice.
const InputMapping* BoardMap::input(std::string_view name) const {
  for (const InputMapping& m : inputs)
    if (m.input == name) return &m;
  return nullptr;
}

BoardMap parse_board_map(std::string_view text, const std::string& source) {
  const host::IniFile ini = host::parse_ini(text, source);
  BoardMap map{.source = source};
  bool display_set = false, brightness_set = false;
  for (const host::IniSection& section : ini.sections) {
    const std::string name = host::lower_case(section.name);
    if (section.line != 0 && name != "board" && name != "inputs" && name != "outputs")
      fail(source, section.line, "unknown section [" + section.name + "] (board, inputs, outputs)");
    for (const host::IniLine& l : section.lines) {
      if (l.key.empty()) continue;
      if (section.line == 0) fail(source, l.number, "'" + l.key + "' before any section");
      if (name == "board") {
        if (l.key != "name") fail(source, l.number, "unknown key '" + l.key + "' in [board]");
        if (!is_name(l.value))
          fail(source, l.number,
               "board name " + boards::quoted(l.value) + " is not a-z, 0-9, '.', '-'");
        map.board = l.value;
      } else if (name == "inputs") {
        if (!is_name(l.key))
          fail(source, l.number, "input " + boards::quoted(l.key) + " is not a-z, 0-9, '.', '-'");
        if (map.input(l.key)) fail(source, l.number, "input '" + l.key + "' mapped twice");
        // The input key is kept and compared as written; only the action text is lowered before
        // lookup.
        const Action* a = find_action(host::lower_case(l.value));
        if (!a)
          fail(source, l.number,
               "unknown action " + boards::quoted(l.value) +
                   " (panel_bench board --actions lists them)");
        map.inputs.push_back({l.key, a, l.number});
      } else if (l.key == "display") {
        if (display_set) fail(source, l.number, "display given twice");
        display_set = true;
        map.display = find_shown_variable(l.value);
        if (!map.display)
          fail(source, l.number,
               "display: no variable " + boards::quoted(l.value) +
                   " in the pilot's units (panel_bench board --actions lists them)");
      } else if (l.key == "brightness") {
        if (brightness_set) fail(source, l.number, "brightness given twice");
        brightness_set = true;
        map.brightness = brightness_levels(l.value, source, l.number);
      } else {
        if (!is_name(l.key))
          fail(source, l.number, "output " + boards::quoted(l.key) + " is not a-z, 0-9, '.', '-'");
        for (const LampMapping& m : map.lamps)
          if (m.output == l.key) fail(source, l.number, "output '" + l.key + "' mapped twice");
        const Lamp* lamp = find_lamp(host::lower_case(l.value));
        if (!lamp)
          fail(source, l.number,
               "unknown lamp " + boards::quoted(l.value) +
                   " (panel_bench board --actions lists them)");
        map.lamps.push_back({l.key, lamp, l.number});
      }
    }
  }
  return map;
}

BoardMap read_board_map(const std::string& path) {
  return parse_board_map(host::read_bounded_file(path, kMaxMapFileBytes, "board map"), path);
}

std::string shipped_map_path(const std::string& name, const std::string& gauges_dir) {
  // Any other text is returned unchanged as a path. With gauges_dir "build/gauges", "default"
  // gives "build/firmware/panel-board.map", since lexically_normal removes "gauges/..".
  if (name != "default") return name;
  return (std::filesystem::path(gauges_dir) / ".." / "firmware" / "panel-board.map")
      .lexically_normal()
      .string();
}

BoardMap board_map_named(const std::string& name_or_path, const std::string& gauges_dir) {
  return read_board_map(shipped_map_path(name_or_path, gauges_dir));
}

}  // namespace boards
