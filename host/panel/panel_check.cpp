/*
 * Checks a panel configuration for faults that show only when its gauges run: modules or gauges
 * that cannot be loaded, unreadable background bitmaps, gauges reaching outside their window or
 * lying over another gauge's mouse areas, and windows that no gauge can open. A Checker walks each
 * window's gauges in file order. It loads their modules into the host held by PanelChecker::Known,
 * clicks every reachable mouse area of each gauge once and collects the window calls it hears. It
 * then compares the idents those calls use with the windows declared. Known outlives each check,
 * so load results, click results and bitmap faults are reused by later checks.
 */
#include "host/panel/panel_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "host/core/bitmaps.h"
#include "host/panel/panel_files.h"

namespace host {
namespace {

// Reading of a mouse list stops after this many records, whether or not an end record was found.
constexpr int kMaxMouseRecords = 1024;  // as the host walks a list

// A half-open rectangle: x1 and y1 are just outside it. intersect can give an inverted box when
// the two do not overlap, and empty() reports that as empty.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  Box intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool holds(double x, double y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

// A child mouse area: its record and where it takes clicks, in gauge pixels
// (inside all its parents).
struct Area {
  const gauge::MouseRect* record = nullptr;
  Box box;
};

// Walks the records in order, keeping a stack of open parents. Each record is offset by the
// innermost parent's origin and clipped by its clip. A parent with all four values zero keeps the
// clip it is given. Example: a parent at 10,10 of 20x20 holding a child at 5,5 of 30x30 gives the
// child 15,15..45,45, clipped to 15,15..30,30. An unknown type ends the walk, and an unmatched
// end-parent is ignored.
std::vector<Area> mouse_areas(const gauge::MouseRect* list, int native_w, int native_h) {
  std::vector<Area> areas;
  struct Group {
    double x, y;
    Box clip;
  };
  std::vector<Group> stack;
  const Box whole{0, 0, double(native_w), double(native_h)};
  for (int i = 0; list && i < kMaxMouseRecords; ++i) {
    const gauge::MouseRect& r = list[i];
    const double ox = stack.empty() ? 0 : stack.back().x;
    const double oy = stack.empty() ? 0 : stack.back().y;
    const Box clip = stack.empty() ? whole : stack.back().clip;
    // The box is worked out before the type is known; end records simply do not use it.
    const Box box{ox + r.x, oy + r.y, ox + r.x + double(r.width), oy + r.y + double(r.height)};
    if (r.type == gauge::kMouseEnd) break;
    if (r.type == gauge::kMouseParent) {
      const bool all = r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
      stack.push_back(Group{box.x0, box.y0, all ? clip : clip.intersect(box)});
    } else if (r.type == gauge::kMouseChild) {
      areas.push_back(Area{&r, clip.intersect(box)});
    } else if (r.type == gauge::kMouseEndParent) {
      if (!stack.empty()) stack.pop_back();
    } else {
      break;
    }
  }
  return areas;
}

// A gauge point where a click reaches area k (earlier areas take a point
// first), if there is one.
std::optional<std::pair<int, int>> point_reaching(const std::vector<Area>& areas, std::size_t k) {
  // Tries the centre first, then a 17 by 17 grid over the box that includes both edges. x1 - 1 is
  // used because the box is half-open. Example: for 0,0..32,16 the grid columns run 0, 1, 3, ...
  // 31. A sliver that lies between grid points gets no click.
  const Box& b = areas[k].box;
  if (b.empty()) return std::nullopt;
  auto reaches = [&](int x, int y) {
    if (!b.holds(x, y)) return false;
    for (std::size_t j = 0; j < k; ++j)
      if (areas[j].box.holds(x, y)) return false;
    return true;
  };
  const int cx = static_cast<int>((b.x0 + b.x1) / 2), cy = static_cast<int>((b.y0 + b.y1) / 2);
  if (reaches(cx, cy)) return std::pair{cx, cy};
  constexpr int kSteps = 16;
  for (int j = 0; j <= kSteps; ++j)
    for (int i = 0; i <= kSteps; ++i) {
      const int x = static_cast<int>(b.x0 + (b.x1 - b.x0 - 1) * i / kSteps);
      const int y = static_cast<int>(b.y0 + (b.y1 - b.y0 - 1) * j / kSteps);
      if (reaches(x, y)) return std::pair{x, y};
    }
  return std::nullopt;
}

// The window calls a module makes while it is listened to.
struct WindowCalls : HostListener {
  // Subscribes for its whole lifetime and unsubscribes in the destructor. Copying is deleted so
  // that one subscription is never removed twice.
  explicit WindowCalls(Host& host) : host(&host) { host.subscribe(*this); }
  ~WindowCalls() override { host->unsubscribe(*this); }
  WindowCalls(const WindowCalls&) = delete;
  WindowCalls& operator=(const WindowCalls&) = delete;
  void on_window_call(const WindowCall& call) override { calls.push_back(call); }
  Host* host;
  std::vector<WindowCall> calls;
};

// The use of one window ident, gathered from every gauge clicked in a check. first_line stays 0
// until a gauge uses the ident. users holds texts such as "toggled by NAME", each only once.
struct WindowUse {
  bool opened = false;  // opened or toggled
  std::vector<std::string> users;
  int first_line = 0;
};

}  // namespace

// What a check learns that does not depend on where gauges are placed: the
// modules (loaded in a host of the check's own, so that its clicks change no
// other host), their bitmaps, the window calls of each gauge's areas, and
// which background bitmaps could be read. Kept from one check to the next.
struct PanelChecker::Known {
  // A null loaded means the load failed and error says why; the failure is kept and the load is
  // not tried again.
  struct Module {
    LoadedModule* loaded = nullptr;
    std::string error;
    std::unique_ptr<host::ModuleBitmaps> bitmaps;
  };
  struct Clicked {
    std::optional<std::string> error;  // the gauge could not be placed
    std::vector<WindowCall> calls;
  };
  // A bitmap as it was when it was read: a changed file is read again.
  struct Bitmap {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::optional<std::string> error;
  };
  // Modules are loaded and gauges placed here, never in the caller's host.
  Host host;
  std::map<std::string, Module> modules;   // by the path they load from
  std::map<std::string, Clicked> clicked;  // by MODULE!GAUGE
  std::map<std::string, Bitmap> bitmaps;   // by path and window line
};

namespace {

// One check of one configuration. It holds references to the configuration and to Known, and both
// must outlive it.
class Checker {
 public:
  Checker(const PanelConfig& config, const std::string& gauges_dir, PanelChecker::Known& known)
      : config_(config), gauges_dir_(gauges_dir), known_(known) {
    // The shared host is pointed at this check's gauge folder before any module is loaded.
    known_.host.gauges_dir = gauges_dir;
  }

  // Windows are checked first because the ident checks need the uses gathered from clicks. The
  // stable sort orders findings by line and keeps the findings of one line in the order they were
  // made.
  std::vector<CheckFinding> run() {
    for (const WindowConfig& w : config_.windows) check_window(w);
    check_idents();
    check_repeated_idents();
    note_symbolic_idents();
    for (const IgnoredEntry& e : config_.ignored) note(e.line, "ignored: " + e.text);
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    return std::move(findings_);
  }

 private:
  struct Placed {
    const GaugePlacement* config;
    std::vector<Box> areas;  // window units
  };
  using Module = PanelChecker::Known::Module;

  void problem(int line, std::string text) { findings_.push_back({true, line, std::move(text)}); }
  void note(int line, std::string text) { findings_.push_back({false, line, std::move(text)}); }

  // Keyed by the resolved path, so names that resolve to one file share a single load.
  Module& module(const std::string& name) {
    const std::string path = panel_module_path(config_, gauges_dir_, name);
    auto [it, fresh] = known_.modules.try_emplace(path);
    if (fresh) {
      try {
        it->second.loaded = &known_.host.load_module(path);
        it->second.bitmaps = std::make_unique<host::ModuleBitmaps>(*it->second.loaded);
      } catch (const HostError& e) {
        it->second.error = e.what();
      }
    }
    return it->second;
  }

  static std::string name_of(const GaugePlacement& g) { return format_gauge_name(g.name); }

  // Each gauge is compared only with gauges placed before it in the window, which are drawn below
  // it. A gauge whose module, gauge or background cannot be found is reported and skipped, and it
  // is neither placed nor clicked.
  void check_window(const WindowConfig& w) {
    if (!w.background_file.empty())
      if (auto error = bitmap_error(w)) problem(w.line, *error);
    const Box window{0, 0, double(w.width), double(w.height)};
    std::vector<Placed> placed;
    for (const GaugePlacement& g : w.gauges) {
      Module& m = module(g.name.module);
      if (!m.loaded) {
        problem(g.line, "unknown module " + g.name.module + " (" + m.error + ")");
        continue;
      }
      const gauge::GaugeHeader* header = m.loaded->find_gauge(g.name.gauge);
      if (!header) {
        problem(g.line, "module " + g.name.module + " has no gauge '" + g.name.gauge + "'");
        continue;
      }
      // The gauge's background is the bitmap of its first element. With no elements there is no
      // background.
      const render::Image* bg = header->elements && header->elements[0]
                                    ? m.bitmaps->get(header->elements[0]->resource_id)
                                    : nullptr;
      if (!bg || bg->empty()) {
        problem(g.line, name_of(g) + " has no background bitmap");
        continue;
      }
      const GaugeSize size =
          placed_gauge_size(g, header->default_width_mm, bg->width(), bg->height());
      const Box box{double(g.x), double(g.y), double(g.x) + size.width, double(g.y) + size.height};
      // The gauge fits only if clipping it to the window leaves it unchanged. Example: in a 100x50
      // window, a 20x10 gauge at 90,0 clips x1 to 100 instead of 110, so a problem is reported. A
      // window number below 10 is shown with a leading zero, as Window05.
      if (box.intersect(window).x0 != box.x0 || box.intersect(window).x1 != box.x1 ||
          box.intersect(window).y0 != box.y0 || box.intersect(window).y1 != box.y1)
        problem(g.line, name_of(g) + " at " + std::to_string(g.x) + "," + std::to_string(g.y) +
                            " size " + std::to_string(size.width) + "x" +
                            std::to_string(size.height) + " reaches outside Window" +
                            (w.number < 10 ? "0" : "") + std::to_string(w.number) + " (" +
                            std::to_string(w.width) + "x" + std::to_string(w.height) + ")");
      // The areas are in the bitmap's pixels; sx and sy scale them to the placed size. Example: a
      // 200x100 bitmap placed at 100x50 gives sx = 0.5, so an area spanning 20..60 covers
      // g.x+10..g.x+30.
      const std::vector<Area> areas = mouse_areas(header->mouse_areas, bg->width(), bg->height());
      Placed p{&g, {}};
      const double sx = double(size.width) / bg->width(), sy = double(size.height) / bg->height();
      for (const Area& a : areas)
        if (!a.box.empty())
          p.areas.push_back(Box{g.x + a.box.x0 * sx, g.y + a.box.y0 * sy, g.x + a.box.x1 * sx,
                                g.y + a.box.y1 * sy});
      for (const Placed& below : placed)
        if (covers(p, below))
          problem(g.line, name_of(g) + " lies over mouse areas of " + name_of(*below.config) +
                              " (line " + std::to_string(below.config->line) +
                              "): clicks there reach only the upper gauge");
      placed.push_back(std::move(p));
      // The clicks use the unscaled areas, because presses are given in gauge pixels.
      click_every_area(g, *m.loaded, areas);
    }
  }

  static bool covers(const Placed& upper, const Placed& lower) {
    for (const Box& a : upper.areas)
      for (const Box& b : lower.areas)
        if (!a.intersect(b).empty()) return true;
    return false;
  }

  // The background bitmap's fault, read again only when the file changed.
  std::optional<std::string> bitmap_error(const WindowConfig& w) {
    // If the time or size cannot be read, the cache is neither used nor filled, so the bitmap is
    // read on every check. A cached entry with no error is returned as it is.
    const std::string path = (std::filesystem::path(config_.folder) / w.background_file).string();
    std::error_code ec;
    PanelChecker::Known::Bitmap seen;
    seen.written = std::filesystem::last_write_time(path, ec);
    if (!ec) seen.size = std::filesystem::file_size(path, ec);
    // The error names the window's line: one bitmap of two windows is two entries.
    const std::string key = path + "\n" + std::to_string(w.line);
    auto it = known_.bitmaps.find(key);
    if (!ec && it != known_.bitmaps.end() && it->second.written == seen.written &&
        it->second.size == seen.size)
      return it->second.error;
    try {
      read_panel_bitmap(config_, w);
    } catch (const HostError& e) {
      seen.error = e.what();
    }
    if (!ec) known_.bitmaps[key] = seen;
    return seen.error;
  }

  // Each gauge once: a fresh instance in the check's host, one update, then a
  // press and release on every mouse area that a click can reach. What it
  // heard is kept for the next check.
  void click_every_area(const GaugePlacement& g, LoadedModule& module,
                        const std::vector<Area>& areas) {
    const std::string name = name_of(g);
    // clicked_ makes a gauge listed twice in one panel count once per check. known_.clicked keeps
    // its result for later checks, where a placement error is reported again at the gauge's first
    // line.
    if (!clicked_.insert(name).second) return;
    auto [known, fresh] = known_.clicked.try_emplace(name);
    if (fresh) known->second = click(g, module, areas);
    if (known->second.error) {
      problem(g.line, *known->second.error);
      return;
    }
    for (const WindowCall& c : known->second.calls) {
      // Every action other than closing, toggling included, counts as opening.
      const bool opens = c.action != WindowAction::kClose;
      WindowUse& use = uses_[c.ident];
      use.opened = use.opened || opens;
      if (use.first_line == 0) use.first_line = g.line;
      const std::string how = c.action == WindowAction::kToggle ? "toggled"
                              : opens                           ? "opened"
                                                                : "closed";
      const std::string who = how + " by " + name;
      if (std::find(use.users.begin(), use.users.end(), who) == use.users.end())
        use.users.push_back(who);
    }
  }

  // The gauge is updated once before its first press. Each reachable area then gets a press and
  // release, each with its own listener, so that only the calls of that click are collected. A
  // gauge that cannot be placed records the error and gets no clicks. The instance is removed
  // afterwards, so the next gauge starts from a host without it.
  PanelChecker::Known::Clicked click(const GaugePlacement& g, LoadedModule& module,
                                     const std::vector<Area>& areas) {
    PanelChecker::Known::Clicked clicked;
    Host& host = known_.host;
    GaugeInstance* instance = nullptr;
    try {
      instance = &host.place_gauge(module, g.name.gauge);
    } catch (const HostError& e) {
      clicked.error = e.what();
      return clicked;
    }
    host.update(*instance);
    for (std::size_t k = 0; k < areas.size(); ++k) {
      const auto at = point_reaching(areas, k);
      if (!at) continue;
      WindowCalls heard(host);
      host.press(*instance, at->first, at->second);
      host.release();
      clicked.calls.insert(clicked.calls.end(), heard.calls.begin(), heard.calls.end());
    }
    host.remove_gauge(*instance);
    return clicked;
  }

  // An ident used by gauges but declared by no window is a problem if any gauge opens or toggles
  // it, and only a note if gauges only close it. A declared window counts as opened by gauges only
  // when its key is below kFirstUnreachableWindowKey. A window that is not opened and not shown at
  // start is a problem if it is kept out of the menu, and a note otherwise.
  void check_idents() {
    for (const auto& [ident, use] : uses_) {
      if (config_.window(ident)) continue;
      std::string who;
      for (const std::string& u : use.users) who += (who.empty() ? "" : ", ") + u;
      const std::string text =
          "window ident " + std::to_string(ident) + " is " + who + " but no window declares it";
      // Closing a window that does not exist changes nothing the user sees.
      if (use.opened)
        problem(use.first_line, text);
      else
        note(use.first_line, text + " (closing it does nothing)");
    }
    for (const WindowConfig& w : config_.windows) {
      auto it = w.key < kFirstUnreachableWindowKey ? uses_.find(w.ident) : uses_.end();
      if (it != uses_.end() && it->second.opened) continue;
      const std::string window = w.label() + " (ident " + w.ident_text() + ")";
      if (w.shown) continue;  // shown at start
      if (w.nomenu)
        problem(w.line, window +
                            " can never be shown: no gauge opens it, it is hidden at start and "
                            "not in the window menu");
      else
        note(w.line, window + ": no gauge opens it; only the window menu shows it");
    }
  }

  // The first window of an ident answers the gauges; the others only the
  // window menu opens.
  void check_repeated_idents() {
    for (const WindowConfig& w : config_.windows) {
      // Windows named by a word, and windows whose key equals their ident, are not compared here.
      if (!w.ident_word.empty() || w.key == w.ident) continue;
      const WindowConfig* first = config_.window(w.ident);
      if (!first) continue;
      problem(w.ident_line, "ident " + std::to_string(w.ident) + " of " + w.label() + " (line " +
                                std::to_string(w.ident_line) + ") is also the ident of " +
                                first->label() + " (line " + std::to_string(first->ident_line) +
                                "): gauges that open, close or toggle it reach only " +
                                first->label());
    }
  }

  // All windows with a word ident share one note, placed at the earliest ident line among them.
  void note_symbolic_idents() {
    std::string words;
    int first_line = 0;
    for (const WindowConfig& w : config_.windows) {
      if (w.ident_word.empty()) continue;
      words += (words.empty() ? "" : ", ") + w.label() + " (" + w.ident_word + ")";
      if (first_line == 0 || w.ident_line < first_line) first_line = w.ident_line;
    }
    if (!words.empty())
      note(first_line,
           "windows with a word for an ident cannot be reached by gauges that open, close or "
           "toggle windows by number: " +
               words);
  }

  const PanelConfig& config_;
  std::string gauges_dir_;
  PanelChecker::Known& known_;
  // Cleared with each Checker, unlike known_.clicked, which persists across checks.
  std::set<std::string> clicked_;  // this check's
  // Filled by click_every_area and read by check_idents. The ordered map makes undeclared idents
  // come out in number order.
  std::map<std::uint32_t, WindowUse> uses_;
  std::vector<CheckFinding> findings_;
};

}  // namespace

PanelChecker::PanelChecker(std::string gauges_dir)
    : gauges_dir_(std::move(gauges_dir)), known_(std::make_unique<Known>()) {}

PanelChecker::~PanelChecker() = default;

// A fresh Checker is made for every check, and it shares the Known kept by this PanelChecker.
std::vector<CheckFinding> PanelChecker::check(const PanelConfig& config) {
  ++checks_;
  return Checker(config, gauges_dir_, *known_).run();
}

// A one-off checker: nothing it learns is kept after the call.
std::vector<CheckFinding> check_panel(const PanelConfig& config, const std::string& gauges_dir) {
  return PanelChecker(gauges_dir).check(config);
}

// Prints each finding as SOURCE:LINE: problem: or note: followed by the text, leaving out the line
// when it is 0, then a summary line per file. Returns 0 only if no file had a problem; notes do
// not count.
int check_panel_command(Host& host, const std::vector<std::string>& args, std::ostream& out) {
  if (args.empty()) throw HostError("check needs a PANEL.cfg (and --gauges DIR)");
  // Several files are checked in one run, each summed up on its own line:
  // one start of the bench, which costs most where it is emulated.
  PanelChecker checker(host.gauges_dir);
  bool all_sound = true;
  for (const std::string& name : args) {
    const PanelConfig config = panel_config_named(name, host.gauges_dir);
    const std::vector<CheckFinding> findings = checker.check(config);
    int problems = 0, notes = 0;
    for (const CheckFinding& f : findings) {
      out << config.source;
      if (f.line > 0) out << ":" << f.line;
      out << ": " << (f.problem ? "problem: " : "note: ") << f.text << "\n";
      (f.problem ? problems : notes)++;
    }
    out << config.source << ": " << config.windows.size() << " windows, " << problems
        << (problems == 1 ? " problem, " : " problems, ") << notes
        << (notes == 1 ? " note\n" : " notes\n");
    all_sound = all_sound && problems == 0;
  }
  return all_sound ? 0 : 1;
}

}  // namespace host
