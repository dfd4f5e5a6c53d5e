/*
 * Turns panel.cfg text into a PanelConfig. parse_ini splits the text, then Reader walks [Window
 * Titles] to make one WindowConfig per WindowNN key, finds each window's own section, and reads
 * its keys and gaugeNN lines. It then gives windows their keys, lists unused lines and sections,
 * and marks the main window. Any bad value throws HostError "<source>:<line>: ...".
 * load_panel_config adds the folder and then the heights taken from bitmaps, which needs the
 * folder set first. panel_config_named maps "default" and "no-tach" to the shipped panels.
 */
#include "host/panel/panel_config.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <utility>

#include "host/core/host.h"
#include "host/core/parse.h"
#include "host/panel/panel_files.h"
#include "host/panel/window_keys.h"

namespace host {
namespace {

// Lower case, because collect_ignored_sections compares it with lower_case of each section name.
constexpr std::string_view kTitles = "window titles";

// Splits "a, b, c" at every comma, each field trimmed.
std::vector<std::string> fields(const std::string& value) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const auto comma = value.find(',', from);
    // When no comma is left, comma - from is huge and substr takes the rest, so "a, b" gives {"a",
    // "b"}, "" gives {""} and "a,,b" keeps an empty middle field: the result is never empty.
    out.push_back(trim(std::string_view(value).substr(from, comma - from)));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

// The number after `prefix` in a lower-case name ("window07" -> 7), when the
// rest is all digits; -1 when it is not such a name, -2 when the number is
// larger than `max`.
long long numbered(const std::string& name, std::string_view prefix, long long max) {
  // The name must be longer than the prefix, so "window" alone is -1; leading zeros count for
  // nothing, so "window7" and "window07" both give 7.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  long long n = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (c < '0' || c > '9') return -1;
    // With max 99, "window0123" grows 1, 12, 123 and then stops, giving -2; long digit runs
    // therefore cannot overflow n.
    if (n <= max) n = n * 10 + (c - '0');  // stops growing once past max
  }
  return n > max ? -2 : n;
}

// Numbers of 100 or more come out as written, with three digits or more.
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A symbolic ident: a letter or '_', then letters, digits and '_'.
bool is_word(std::string_view text) {
  // ASCII letters only; a value starting with a digit is not a word, so ident=12ab goes to integer
  // parsing and fails as "not a number".
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (text.empty() || !letter(text.front())) return false;
  for (char c : text)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// Builds one PanelConfig and records which sections windows consumed; read() moves config_ out, so
// it is called once per Reader.
class Reader {
 public:
  Reader(std::string_view text, const std::string& source) {
    config_.source = source;
    config_.file = parse_ini(text, source);
  }

  // Order matters: windows come from the titles before their sections are read, and keys are
  // assigned only once every ident is known.
  PanelConfig read() {
    const IniSection* titles = config_.file.find(kTitles);
    if (!titles) throw HostError(config_.source + ": no [Window Titles] section");
    read_titles(*titles);
    if (config_.windows.empty())
      throw fail(titles->line, "[Window Titles] lists no window (Window00=TITLE)");
    for (WindowConfig& w : config_.windows) read_window(w);
    config_.notices = assign_window_keys(config_.windows);
    collect_ignored_sections();
    // The first window whose key is 0, that is, the window whose numeric ident 0 no earlier window
    // took; with none, the first window listed becomes main.
    WindowConfig* main = nullptr;
    for (WindowConfig& w : config_.windows)
      if (!main && w.key == 0) main = &w;
    (main ? *main : config_.windows.front()).main = true;
    return std::move(config_);
  }

 private:
  // Returns the error rather than throwing it, so callers write `throw fail(...)` and the compiler
  // sees the throw.
  HostError fail(int line, const std::string& why) const {
    return HostError(config_.source + ":" + std::to_string(line) + ": " + why);
  }

  // Bounds are inclusive; a value that does not parse and one out of range get different messages,
  // both naming the line.
  long long integer(const IniLine& l, const std::string& text, long long lo, long long hi,
                    const char* what) const {
    const auto v = parse_integer(text);
    if (!v) throw fail(l.number, std::string(what) + " '" + text + "' is not a number");
    if (*v < lo || *v > hi)
      throw fail(l.number, std::string(what) + " " + text + " out of range " + std::to_string(lo) +
                               " to " + std::to_string(hi));
    return *v;
  }

  double fraction(const IniLine& l, const std::string& text, const char* what) const {
    const auto v = parse_number(text);
    // NaN must be refused here, since every comparison with NaN is false and it would pass the
    // range test below.
    if (!v || !std::isfinite(*v))
      throw fail(l.number, std::string(what) + " '" + text + "' is not a number");
    if (*v < 0 || *v > 1)
      throw fail(l.number, std::string(what) + " " + text + " out of range 0 to 1");
    return *v;
  }

  std::vector<std::string> exact_fields(const IniLine& l, std::size_t lo, std::size_t hi,
                                        const char* form) const {
    std::vector<std::string> f = fields(l.value);
    if (f.size() < lo || f.size() > hi)
      throw fail(l.number, "expected " + l.key + "=" + form + ", got '" + l.value + "'");
    return f;
  }

  // Keeps the trimmed raw text with its line, for listing in `ignored`.
  void ignore(const IniLine& l) { config_.ignored.push_back({l.number, trim(l.text)}); }

  void read_titles(const IniSection& titles) {
    std::map<long long, int> seen;  // window number -> line
    for (const IniLine& l : titles.lines) {
      if (l.key.empty()) continue;
      // Keys that are not WindowNN (-1) are kept as ignored; a number above 99 is an error.
      // Window1 and Window01 both give 1, so the second counts as a repeat.
      const long long n = numbered(l.key, "window", kMaxWindowNumber);
      if (n == -1) {
        ignore(l);
        continue;
      }
      if (n == -2)
        throw fail(l.number, "window number in '" + l.key + "' out of range 00 to " +
                                 std::to_string(kMaxWindowNumber));
      if (auto [it, fresh] = seen.emplace(n, l.number); !fresh)
        throw fail(l.number, "Window" + two_digits(static_cast<int>(n)) +
                                 " listed twice (first on line " + std::to_string(it->second) +
                                 ")");
      WindowConfig w;
      w.number = static_cast<int>(n);
      // An empty title falls back to "WindowNN".
      w.name = l.value.empty() ? "Window" + two_digits(w.number) : l.value;
      w.line = l.number;  // until its section is found
      config_.windows.push_back(std::move(w));
    }
  }

  const IniSection& section_of(const WindowConfig& w) {
    const IniSection* found = nullptr;
    for (const IniSection& s : config_.file.sections) {
      if (s.line == 0 || numbered(lower_case(s.name), "window", kMaxWindowNumber) != w.number)
        continue;
      if (found)
        throw fail(s.line, "section [" + s.name + "] appears twice (first on line " +
                               std::to_string(found->line) + ")");
      found = &s;
    }
    if (!found)
      throw fail(w.line, "Window" + two_digits(w.number) + " '" + w.name + "' has no [Window" +
                             two_digits(w.number) + "] section");
    // Recorded so that collect_ignored_sections does not list this section as ignored.
    used_sections_.insert(found);
    return *found;
  }

  void read_window(WindowConfig& w) {
    const IniSection& s = section_of(w);
    w.line = s.line;
    // Keys are compared as written, and gaugeNN numbers separately, so gauge1 and gauge01 clash as
    // the same number.
    std::map<std::string, int> keys;  // key -> line, for keys given twice
    std::map<long long, int> gauge_numbers;
    bool has_size = false, has_ident = false;
    for (const IniLine& l : s.lines) {
      if (l.key.empty()) continue;
      // -1 means the key is not gaugeNN and falls through to the window keys.
      const long long gauge_number = numbered(l.key, "gauge", kMaxGaugeNumber);
      if (gauge_number == -2)
        throw fail(l.number, "gauge number in '" + l.key + "' out of range 00 to " +
                                 std::to_string(kMaxGaugeNumber));
      if (gauge_number >= 0) {
        if (auto [it, fresh] = gauge_numbers.emplace(gauge_number, l.number); !fresh)
          throw fail(l.number, l.key + " used twice in [" + s.name + "] (first on line " +
                                   std::to_string(it->second) + ")");
        w.gauges.push_back(gauge(l, static_cast<int>(gauge_number)));
        continue;
      }
      // Keys with no row in the window key table are kept as ignored, not refused.
      const WindowKeyRow* row = window_key(l.key);
      if (!row) {
        ignore(l);
        continue;
      }
      if (auto [it, fresh] = keys.emplace(l.key, l.number); !fresh)
        throw fail(l.number, l.key + " given twice in [" + s.name + "] (first on line " +
                                 std::to_string(it->second) + ")");
      switch (row->key) {
        case WindowKeyName::kSizeMm: {
          // With one field, height stays 0 and is checked against file= after the loop.
          const auto f = exact_fields(l, 1, 2, "WIDTH[,HEIGHT]");
          w.width = static_cast<int>(integer(l, f[0], 1, kMaxWindowUnits, "width"));
          if (f.size() == 2)
            w.height = static_cast<int>(integer(l, f[1], 1, kMaxWindowUnits, "height"));
          has_size = true;
          break;
        }
        case WindowKeyName::kFile:
          w.background_file = l.value;  // empty: no bitmap
          break;
        case WindowKeyName::kBackgroundColor: {
          const auto f = exact_fields(l, 3, 3, "RED,GREEN,BLUE");
          // Alpha is always 255.
          w.background =
              render::Rgba{static_cast<std::uint8_t>(integer(l, f[0], 0, 255, "red")),
                           static_cast<std::uint8_t>(integer(l, f[1], 0, 255, "green")),
                           static_cast<std::uint8_t>(integer(l, f[2], 0, 255, "blue")), 255};
          break;
        }
        case WindowKeyName::kPosition:
          w.position = static_cast<int>(integer(l, l.value, 0, 8, "position"));
          break;
        case WindowKeyName::kWindowPos:
        case WindowKeyName::kWindowSize: {
          const auto f = exact_fields(l, 2, 2, "X,Y");
          (row->key == WindowKeyName::kWindowPos ? w.window_pos : w.window_size) =
              ScreenFraction{fraction(l, f[0], l.key.c_str()), fraction(l, f[1], l.key.c_str())};
          break;
        }
        case WindowKeyName::kVisible:
          w.shown = integer(l, l.value, 0, 1, "visible") == 1;
          break;
        case WindowKeyName::kIdent:
          // A word is kept as text with ident left 0; a number may be 0 to 0xFFFFFFFF, and "007"
          // is not a word, so it is read as a number.
          if (is_word(l.value))
            w.ident_word = l.value;
          else
            w.ident = static_cast<std::uint32_t>(integer(l, l.value, 0, 0xFFFFFFFFLL, "ident"));
          has_ident = true;
          w.ident_line = l.number;
          break;
        case WindowKeyName::kZorder:
          w.zorder = static_cast<int>(integer(l, l.value, -1000000, 1000000, "zorder"));
          break;
        case WindowKeyName::kNomenu:
          w.nomenu = integer(l, l.value, 0, 1, "nomenu") == 1;
          break;
      }
    }
    if (!has_size) throw fail(s.line, "[" + s.name + "] has no size_mm");
    // A missing height is later read from the bitmap (resolve_window_heights), so without file= it
    // could never be filled.
    if (w.height == 0 && w.background_file.empty())
      throw fail(keys["size_mm"], "size_mm without a height needs a background bitmap (file=)");
    if (!has_ident) {
      // Only Window00 may leave out ident; it keeps ident 0 and points ident_line at its header.
      if (w.number != 0) throw fail(s.line, "[" + s.name + "] has no ident");
      w.ident_line = s.line;  // the main panel: ident 0
    }
  }

  GaugePlacement gauge(const IniLine& l, int number) {
    const std::vector<std::string> f = fields(l.value);
    // f[0] always exists, because fields() returns at least one field.
    const std::optional<GaugeName> name = parse_gauge_name(f[0]);
    if (!name)
      throw fail(l.number,
                 "expected " + l.key + "=MODULE!GAUGE, X, Y[, W[, H]], got '" + l.value + "'");
    if (f.size() < 3) throw fail(l.number, l.key + " has no X, Y after '" + f[0] + "'");
    GaugePlacement g;
    g.name = *name;
    // Positions may be negative, down to -kMaxWindowUnits. For "FlightInstruments!Asi, 160, 20,
    // 207" the width is 207 and the height stays 0, for placed_gauge_size to fill.
    g.x = static_cast<int>(integer(l, f[1], -kMaxWindowUnits, kMaxWindowUnits, "x"));
    g.y = static_cast<int>(integer(l, f[2], -kMaxWindowUnits, kMaxWindowUnits, "y"));
    if (f.size() > 3) g.width = static_cast<int>(integer(l, f[3], 1, kMaxWindowUnits, "width"));
    if (f.size() > 4) g.height = static_cast<int>(integer(l, f[4], 1, kMaxWindowUnits, "height"));
    if (f.size() > 5) ignore(l);  // further fields: drawn without them
    g.line = l.number;
    g.number = number;
    return g;
  }

  void collect_ignored_sections() {
    for (const IniSection& s : config_.file.sections) {
      if (s.line == 0) {
        for (const IniLine& l : s.lines)
          if (!l.key.empty()) ignore(l);
        continue;
      }
      if (lower_case(s.name) == kTitles || used_sections_.count(&s)) continue;
      config_.ignored.push_back({s.line, "[" + s.name + "]"});
    }
    // Entries were added window by window, then section by section; the stable sort puts them in
    // file order and keeps same-line entries in their order.
    std::stable_sort(config_.ignored.begin(), config_.ignored.end(),
                     [](const IgnoredEntry& a, const IgnoredEntry& b) { return a.line < b.line; });
  }

  PanelConfig config_;
  std::set<const IniSection*> used_sections_;
};

}  // namespace

GaugeSize placed_gauge_size(const GaugePlacement& p, std::uint32_t default_width_mm,
                            int native_width, int native_height) {
  GaugeSize size;
  // A default width is clamped to 1 to kMaxWindowUnits, so 5000 mm gives 4096 and 0 gives 1.
  size.width =
      p.width > 0
          ? p.width
          : static_cast<int>(std::clamp<std::uint32_t>(default_width_mm, 1, kMaxWindowUnits));
  // Rounded to nearest: width 207 with native size 300x150 gives floor(103.5 + 0.5) = 104, never
  // below 1.
  size.height = p.height > 0
                    ? p.height
                    : std::max(1, static_cast<int>(std::floor(
                                      size.width * double(native_height) / native_width + 0.5)));
  return size;
}

// Only read() sets `main`, so a configuration built another way may have none and throw here.
const WindowConfig& PanelConfig::main_window() const {
  for (const WindowConfig& w : windows)
    if (w.main) return w;
  throw HostError(source + ": no main window");
}

const WindowConfig* PanelConfig::window(WindowKey key) const {
  // The first window with this key.
  for (const WindowConfig& w : windows)
    if (w.key == key) return &w;
  return nullptr;
}

WindowConfig* PanelConfig::window(WindowKey key) {
  // Shares the const lookup, so the two overloads cannot drift apart.
  return const_cast<WindowConfig*>(std::as_const(*this).window(key));
}

std::string WindowConfig::label() const {
  return "Window" + two_digits(number) + " '" + name + "'";
}

// Every window starts with its unreachable key, and word idents keep it. The first window with
// each numeric ident takes the ident as its key. With Window01 and Window05 both ident=10001,
// Window01 gets key 10001, Window05 keeps unreachable_window_key(5), and a notice goes on
// Window05's ident line.
std::vector<ConfigNotice> assign_window_keys(std::vector<WindowConfig>& windows) {
  std::vector<ConfigNotice> notices;
  std::map<std::uint32_t, const WindowConfig*> answering;
  for (WindowConfig& w : windows) {
    w.key = unreachable_window_key(w.number);
    if (!w.ident_word.empty()) continue;
    const auto [it, fresh] = answering.emplace(w.ident, &w);
    if (fresh) {
      w.key = w.ident;
      continue;
    }
    const WindowConfig& first = *it->second;
    notices.push_back({w.ident_line, "ident " + std::to_string(w.ident) + " of " + w.label() +
                                         " is also the ident of " + first.label() + " (line " +
                                         std::to_string(first.ident_line) +
                                         "): gauges that open, close or toggle " +
                                         std::to_string(w.ident) + " reach " + first.label() +
                                         "; " + w.label() + " opens from the window menu only"});
  }
  return notices;
}

void report_notices(const PanelConfig& config, std::ostream& out) {
  for (const ConfigNotice& n : config.notices)
    out << config.source << ":" << n.line << ": note: " << n.text << "\n";
}

PanelConfig parse_panel_config_text(std::string_view text, const std::string& source) {
  return Reader(text, source).read();
}

PanelConfig parse_panel_config(std::istream& in, const std::string& source) {
  // One byte more than allowed, so that a longer stream is refused unread.
  std::string text;
  char buffer[4096];
  // Stops once the text is longer than the limit, so at most one chunk is read past it.
  while (in && text.size() <= kMaxIniFileBytes) {
    in.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return parse_panel_config_text(text, source);
}

void resolve_window_heights(PanelConfig& config) {
  for (WindowConfig& w : config.windows) {
    // Only windows given as size_mm=W alone.
    if (w.height > 0) continue;
    const render::Image image = read_panel_bitmap(config, w);
    // Keeps the bitmap's proportions: width 1400 with a 1024x512 bitmap gives 700. A bitmap that
    // cannot be read throws from read_panel_bitmap.
    const long long h = std::llround(double(w.width) * image.height() / image.width());
    if (h < 1 || h > kMaxWindowUnits)
      throw HostError(config.source + ":" + std::to_string(w.line) + ": height " +
                      std::to_string(h) + " from " + w.background_file + " out of range 1 to " +
                      std::to_string(kMaxWindowUnits));
    w.height = static_cast<int>(h);
  }
}

PanelConfig load_panel_config(const std::string& path) {
  PanelConfig config = parse_panel_config_text(
      read_bounded_file(path, kMaxIniFileBytes, "panel configuration"), path);
  // A bare "panel.cfg" has no parent, so "." is used: bitmaps and modules are then looked for in
  // the working folder.
  config.folder = std::filesystem::path(path).parent_path().string();
  if (config.folder.empty()) config.folder = ".";
  // After folder is set, since read_panel_bitmap reads from it.
  resolve_window_heights(config);
  return config;
}

std::string shipped_panel_path(const std::string& name, const std::string& gauges_dir) {
  // Any other name is returned unchanged, as a path.
  const char* folder = name == "default" ? "panel" : name == "no-tach" ? "panel-no-tach" : nullptr;
  if (!folder) return name;
  // With gauges_dir "build/gauges", "default" gives "build/aircraft/panel/panel.cfg" once
  // lexically_normal drops "gauges/..".
  return (std::filesystem::path(gauges_dir) / ".." / "aircraft" / folder / "panel.cfg")
      .lexically_normal()
      .string();
}

PanelConfig panel_config_named(const std::string& name, const std::string& gauges_dir) {
  PanelConfig config = load_panel_config(shipped_panel_path(name, gauges_dir));
  // The build keeps the other FlightInstruments build beside the gauges folder.
  if (name == "no-tach") config.module_folders["FlightInstruments"] = "../gauges-no-tach";
  return config;
}

}  // namespace host
