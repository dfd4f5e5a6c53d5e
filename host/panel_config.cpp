/*
 * Parses the line-based panel configuration into a PanelConfig. A [modules] section fills
 * module_folders, and every other section header starts a new WindowConfig whose keys set its
 * fields; the first fault throws HostError naming the source and line. After the last line,
 * whole-file checks require that each window has an ident and a size, that no ident repeats, and
 * that exactly one window is main. load_panel_config and panel_config_named feed it a file or a
 * built-in text, and main_window and window look up the parsed windows.
 */
#include "host/panel_config.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "host/host.h"
#include "host/parse.h"

namespace host {
namespace {

// This is the upper bound for widths and heights, and ± this bound limits label and gauge
// coordinates.
constexpr int kMaxPixels = 8192;

// Strips spaces, tabs and CR, so lines with CRLF endings parse the same. An all-blank line gives
// an empty string.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits "a, b, c" into at most `max_fields` fields; the last takes the rest.
std::vector<std::string> fields(const std::string& value, std::size_t max_fields) {
  // For example, fields("1, 2, x, y", 3) gives {"1", "2", "x, y"}: two splits, then the rest is
  // kept whole, so label text may hold commas.
  std::vector<std::string> out;
  std::string rest = value;
  // Callers pass one more than the count they expect, so a surplus comma becomes an extra field
  // and fails their size check. For example, size "1,2,3" with max 3 gives three fields, not two.
  while (out.size() + 1 < max_fields) {
    const auto comma = rest.find(',');
    if (comma == std::string::npos) break;
    out.push_back(trim(rest.substr(0, comma)));
    rest = rest.substr(comma + 1);
  }
  out.push_back(trim(rest));
  return out;
}

}  // namespace

// Returns the first window marked main. A config from parse_panel_config has exactly one.
const WindowConfig& PanelConfig::main_window() const {
  for (const WindowConfig& w : windows)
    if (w.main) return w;
  throw HostError(source + ": no main window");
}

// Returns the first window with this ident, or null when none has it.
const WindowConfig* PanelConfig::window(std::uint32_t ident) const {
  for (const WindowConfig& w : windows)
    if (w.ident == ident) return &w;
  return nullptr;
}

PanelConfig parse_panel_config(std::istream& in, const std::string& source) {
  PanelConfig config;
  config.source = source;
  enum class Section { kNone, kModules, kWindow } section = Section::kNone;
  // One Seen entry per window, kept parallel by index with config.windows, records whether the
  // required keys ident and size appeared.
  struct Seen {
    bool ident = false, size = false;
  };
  std::vector<Seen> seen;
  std::string raw;
  // n is the current line number read by fail. The whole-file checks later set it to a window's
  // header line.
  int n = 0;
  auto fail = [&](const std::string& why) -> HostError {
    return HostError(source + ":" + std::to_string(n) + ": " + why);
  };
  // Checks the range before casting to int. Every bound used here fits in an int, including
  // 0x7FFFFFFF for ident.
  auto integer = [&](const std::string& text, long long lo, long long hi, const char* what) {
    const auto v = parse_integer(text);
    if (!v || *v < lo || *v > hi)
      throw fail(std::string("bad ") + what + " '" + text + "' (expected " + std::to_string(lo) +
                 " to " + std::to_string(hi) + ")");
    return static_cast<int>(*v);
  };
  // The match is case-sensitive, so "Yes" and "TRUE" are rejected.
  auto yes_no = [&](const std::string& text) {
    if (text == "yes" || text == "true" || text == "1") return true;
    if (text == "no" || text == "false" || text == "0") return false;
    throw fail("expected yes or no, got '" + text + "'");
  };
  while (std::getline(in, raw)) {
    ++n;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      // The header must end in ']' and hold at least one character between the brackets, so "[]"
      // is rejected here.
      if (line.back() != ']' || line.size() < 3) throw fail("bad section header '" + line + "'");
      const std::string name = trim(line.substr(1, line.size() - 2));
      if (name.empty()) throw fail("empty section name");
      // Any other name opens a new window, even one that repeats an earlier name; only repeated
      // idents are caught.
      if (name == "modules") {
        section = Section::kModules;
      } else {
        section = Section::kWindow;
        WindowConfig w;
        w.name = name;
        w.line = n;
        config.windows.push_back(w);
        seen.push_back({});
      }
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw fail("expected KEY = VALUE, got '" + line + "'");
    const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key.empty()) throw fail("missing key before '='");
    if (section == Section::kNone) throw fail("'" + key + "' outside a section");
    if (section == Section::kModules) {
      if (value.empty()) throw fail("empty folder for module '" + key + "'");
      // A repeated module name overwrites its earlier folder.
      config.module_folders[key] = value;
      continue;
    }
    // section is set to kWindow only right after a window is pushed, so back() exists here.
    WindowConfig& w = config.windows.back();
    if (key == "ident") {
      // A repeated key in the same section overwrites the earlier value; this holds for every
      // window key except label and gauge, which append.
      w.ident = static_cast<std::uint32_t>(integer(value, 0, 0x7FFFFFFF, "ident"));
      seen.back().ident = true;
    } else if (key == "main") {
      w.main = yes_no(value);
    } else if (key == "shown") {
      w.shown = yes_no(value);
    } else if (key == "size") {
      const auto f = fields(value, 3);
      if (f.size() != 2) throw fail("expected size = WIDTH, HEIGHT");
      w.width = integer(f[0], 1, kMaxPixels, "width");
      w.height = integer(f[1], 1, kMaxPixels, "height");
      seen.back().size = true;
    } else if (key == "background") {
      const auto f = fields(value, 4);
      if (f.size() != 3) throw fail("expected background = RED, GREEN, BLUE");
      // Alpha is always set to 255.
      w.background = render::Rgba{static_cast<std::uint8_t>(integer(f[0], 0, 255, "red")),
                                  static_cast<std::uint8_t>(integer(f[1], 0, 255, "green")),
                                  static_cast<std::uint8_t>(integer(f[2], 0, 255, "blue")), 255};
    } else if (key == "label") {
      const auto f = fields(value, 3);
      if (f.size() != 3 || f[2].empty()) throw fail("expected label = X, Y, TEXT");
      w.labels.push_back({integer(f[0], -kMaxPixels, kMaxPixels, "x"),
                          integer(f[1], -kMaxPixels, kMaxPixels, "y"), f[2]});
    } else if (key == "gauge") {
      // A max of 6 lets a surplus field show up as a sixth one and fail the 4-to-5 check.
      const auto f = fields(value, 6);
      if (f.size() < 4 || f.size() > 5)
        throw fail("expected gauge = MODULE!GAUGE, X, Y, WIDTH[, HEIGHT]");
      const auto bang = f[0].find('!');
      // The split is at the first '!', and both the module part and the gauge part must be
      // non-empty.
      if (bang == std::string::npos || bang == 0 || bang + 1 == f[0].size())
        throw fail("expected MODULE!GAUGE, got '" + f[0] + "'");
      GaugePlacement g;
      g.module = f[0].substr(0, bang);
      g.gauge = f[0].substr(bang + 1);
      g.x = integer(f[1], -kMaxPixels, kMaxPixels, "x");
      g.y = integer(f[2], -kMaxPixels, kMaxPixels, "y");
      g.width = integer(f[3], 1, kMaxPixels, "width");
      // Without a fifth field the height stays 0, which means it comes from the gauge's
      // proportions.
      if (f.size() == 5) g.height = integer(f[4], 1, kMaxPixels, "height");
      // The line is kept so later messages about this placement can point at it.
      g.line = n;
      w.gauges.push_back(g);
    } else {
      throw fail("unknown key '" + key + "'");
    }
  }
  // Whole-file checks, each naming the window's line.
  std::set<std::uint32_t> idents;
  int mains = 0;
  for (std::size_t i = 0; i < config.windows.size(); ++i) {
    const WindowConfig& w = config.windows[i];
    n = w.line;
    if (!seen[i].ident) throw fail("window '" + w.name + "' has no ident");
    if (!seen[i].size) throw fail("window '" + w.name + "' has no size");
    if (!idents.insert(w.ident).second)
      throw fail("ident " + std::to_string(w.ident) + " used twice");
    // A bool adds 0 or 1.
    mains += w.main;
  }
  if (mains != 1) {
    // With no windows, n is the last line read, raised to 1 for empty input.
    n = config.windows.empty() ? std::max(n, 1) : config.windows.front().line;
    throw fail(mains == 0 ? "no window is marked main = yes" : "more than one main window");
  }
  return config;
}

PanelConfig load_panel_config(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw HostError(path + ": cannot open panel configuration");
  return parse_panel_config(in, path);
}

PanelConfig panel_config_named(const std::string& name) {
  // A built-in name wins over a file of the same name. Its messages name the source as "<name
  // panel>".
  if (const char* text = builtin_panel_config(name)) {
    std::istringstream in(text);
    return parse_panel_config(in, "<" + name + " panel>");
  }
  return load_panel_config(name);
}

}  // namespace host
