/*
 * Runs a text scenario against a panel, one line at a time. run_line cuts a line into words,
 * remembering where each starts, looks the first word up in kCommands, checks its word count and
 * whether a configured panel is needed, then calls the member that turns the words into panel
 * commands or prints state. Every HostError raised while a line runs is rethrown with the source
 * and line number in front. Gauge names given with place are kept in placed_ for later clicks,
 * presses and prints; the HostLog records events and service calls for print and the closing
 * report.
 */
#include "host/panel/scenario.h"

#include <cctype>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <variant>

#include "host/core/failures.h"
#include "host/core/gauge_name.h"
#include "host/core/parse.h"
#include "host/core/record_text.h"
#include "host/panel/panel.h"

namespace host {
namespace {

// Bounds the count of frame and repeat, so a scenario line cannot loop without limit.
constexpr std::int64_t kMaxRuns = 1000000;  // of frame and repeat
// Tokens, codes, idents and selections are cast to 32 bits, so this is their largest value.
constexpr std::int64_t kMaxId = 0xFFFFFFFF;
// As a command's max_words it lifts the upper bound on word count.
constexpr std::size_t kAnyWords = static_cast<std::size_t>(-1);

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words of a line before its comment, each with where it starts.
void split_line(const std::string& line, std::vector<std::string>& words,
                std::vector<std::size_t>& starts) {
  // Everything after the first '#' is dropped, even mid-word. In "click A!B  c 10 12" the words
  // are click, A!B, c, 10, 12 and the starts are kept so the doubled blank can be recovered.
  const std::string text = line.substr(0, line.find('#'));
  for (std::size_t i = 0; i < text.size();) {
    if (is_blank(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    words.push_back(text.substr(start, i - start));
    starts.push_back(start);
  }
}

}  // namespace

Scenario::Scenario(Panel& panel, std::ostream& out)
    : host_(panel.host()), out_(out), panel_(&panel), log_(panel.host()) {}

// own_panel_ is declared before panel_, so it exists when panel_ takes its pointer.
Scenario::Scenario(Host& host, std::ostream& out)
    : host_(host),
      out_(out),
      own_panel_(std::make_unique<Panel>(host, PanelConfig{})),
      panel_(own_panel_.get()),
      log_(host) {}

Scenario::~Scenario() = default;

// The word bounds count the command's own word: "set 5 1.0" is three words.
struct Scenario::Command {
  const char* name;
  std::size_t min_words, max_words;  // with the command's own
  bool needs_panel;
  void (Scenario::*run)(const Words& w);
};

// click and press share one member, as do click-window with press-window and fail with repair;
// each tells them apart by w[0]. Entries that need a panel are refused when the scenario owns its
// empty panel.
const Scenario::Command Scenario::kCommands[] = {
    {"gauges", 2, 2, false, &Scenario::gauges},
    {"place", 2, kAnyWords, false, &Scenario::place},
    {"set", 3, 3, false, &Scenario::set},
    {"ticks", 2, 2, false, &Scenario::ticks},
    {"frame", 1, 2, false, &Scenario::frame},
    {"window", 3, 3, false, &Scenario::window},
    {"click", 4, kAnyWords, false, &Scenario::press},
    {"press", 4, kAnyWords, false, &Scenario::press},
    {"repeat", 1, 2, false, &Scenario::repeat},
    {"drag", 3, 3, false, &Scenario::drag},
    {"release", 1, 1, false, &Scenario::release},
    {"print", 2, kAnyWords, false, &Scenario::print},
    {"click-window", 4, 4, true, &Scenario::press_window},
    {"press-window", 4, 4, true, &Scenario::press_window},
    {"select", 2, 2, true, &Scenario::select},
    {"light", 2, 2, true, &Scenario::light},
    {"fail", 2, 2, false, &Scenario::fail},
    {"repair", 2, 2, false, &Scenario::fail},
};

void Scenario::run_file(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw HostError(path + ": cannot open scenario");
  run_stream(in, path);
}

void Scenario::run_stream(std::istream& in, const std::string& source) {
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) run_line(line, source, n);
}

// where_, line_ and word_starts_ hold this line for the handlers, which use them for words_text
// and messages.
void Scenario::run_line(const std::string& line, const std::string& source, int line_number) {
  where_ = source + ":" + std::to_string(line_number) + ": ";
  line_ = line;
  Words w;
  word_starts_.clear();
  split_line(line, w, word_starts_);
  if (w.empty()) return;
  try {
    for (const Command& c : kCommands) {
      if (w[0] != c.name) continue;
      if (w.size() < c.min_words || w.size() > c.max_words)
        throw HostError("wrong number of words for '" + w[0] + "'");
      if (c.needs_panel && own_panel_) throw HostError("'" + w[0] + "' needs a panel");
      (this->*c.run)(w);
      return;
    }
    throw HostError("unknown command '" + w[0] + "'");
  } catch (const HostError& e) {
    const std::string msg = e.what();
    // A message already starting with this line's prefix is rethrown unchanged, so it never gets
    // the prefix twice; any other becomes, say, "demo.txt:4: unknown command 'foo'".
    if (msg.rfind(where_, 0) == 0) throw;
    throw HostError(where_ + msg);
  }
}

// Both bounds are inclusive; a text that does not parse and one out of range give different
// messages.
std::int64_t Scenario::integer(const std::string& text, std::int64_t lo, std::int64_t hi,
                               const char* what) const {
  const auto v = parse_integer(text);
  if (!v) throw HostError("not an integer: '" + text + "'");
  if (*v < lo || *v > hi)
    throw HostError(std::string("bad ") + what + ": '" + text + "' (expected " +
                    std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return *v;
}

int Scenario::coordinate(const std::string& text) const {
  return static_cast<int>(
      integer(text, -kMaxPointerCoordinate, kMaxPointerCoordinate, "coordinate"));
}

// Needs end greater than first. For "click A!B  c 10 12", words 1 to 3 give "A!B  c" with both
// blanks kept.
std::string Scenario::words_text(const Words& w, std::size_t first, std::size_t end) const {
  const std::size_t from = word_starts_[first];
  return line_.substr(from, word_starts_[end - 1] + w[end - 1].size() - from);
}

// A name from place wins; otherwise a full MODULE!GAUGE is matched against the host's gauges and
// the first match is taken.
GaugeInstance& Scenario::gauge_named(const std::string& name) {
  if (auto it = placed_.find(name); it != placed_.end()) return *it->second;
  if (const auto full = parse_gauge_name(name))
    for (auto& g : host_.gauges())
      if (g->module().name() == full->module && g->name() == full->gauge) return *g;
  throw HostError("no gauge placed as '" + name + "'");
}

MouseResult Scenario::run(const PanelCommand& command) { return panel_->run(command).mouse; }

void Scenario::gauges(const Words& w) { host_.gauges_dir = w[1]; }

void Scenario::place(const Words& w) {
  // A trailing "as" with no name after it is refused before the name split.
  if (w.back() == "as") throw HostError("expected 'as NAME'");
  // Needs at least four words, so "place as" is read as a gauge name, not a naming. "place A!B as
  // x" keys the gauge as x; without "as", as B. Placing again under one name replaces the entry.
  const bool named = w.size() >= 4 && w[w.size() - 2] == "as";
  const std::string text = words_text(w, 1, named ? w.size() - 2 : w.size());
  const auto name = parse_gauge_name(text);
  if (!name) throw HostError("expected MODULE!GAUGE, got '" + text + "'");
  placed_[named ? w.back() : name->gauge] = &panel_->place_loose(name->module, name->gauge);
}

void Scenario::set(const Words& w) {
  const auto token = static_cast<std::uint32_t>(integer(w[1], 1, kMaxId, "variable token"));
  // A value starting with "0x" is sent as a packed code through the integer parser; any other as a
  // number.
  if (w[2].rfind("0x", 0) == 0) {
    run(SetCodeCommand{token, static_cast<std::uint32_t>(integer(w[2], 0, kMaxId, "code"))});
    return;
  }
  const auto v = parse_number(w[2]);
  if (!v) throw HostError("not a number: '" + w[2] + "'");
  run(SetVariableCommand{token, *v});
}

void Scenario::ticks(const Words& w) {
  const auto v = parse_number(w[1]);
  if (!v) throw HostError("not a number: '" + w[1] + "'");
  run(TickCommand{*v});
}

void Scenario::frame(const Words& w) {
  // A count of 0 runs no frame; no count runs one.
  const auto n = w.size() == 2 ? integer(w[1], 0, kMaxRuns, "frame count") : 1;
  for (std::int64_t i = 0; i < n; ++i) panel_->frame({.scope = FrameScope::kEveryGauge});
}

void Scenario::window(const Words& w) {
  const auto ident = static_cast<std::uint32_t>(integer(w[1], 0, kMaxId, "window ident"));
  // The word is checked before either command is run.
  if (w[2] != "shown" && w[2] != "hidden")
    throw HostError("expected shown or hidden, got '" + w[2] + "'");
  if (w[2] == "shown")
    run(OpenWindowCommand{ident});
  else
    run(CloseWindowCommand{ident});
}

void Scenario::report_press(const Words& w, const std::string& target, int x, int y,
                            const MouseResult& r) {
  out_ << w[0] << " " << target << " (" << x << ", " << y << "): " << (r.hit ? "hit" : "no area")
       << "\n";
}

void Scenario::press(const Words& w) {
  // The name is every word between the command and the two coordinates, blanks kept.
  const std::string name = words_text(w, 1, w.size() - 2);
  GaugeInstance& g = gauge_named(name);
  const int x = coordinate(w[w.size() - 2]), y = coordinate(w.back());
  const MouseResult r = run(PressGaugeCommand{&g, x, y});
  // A click is a press followed at once by a release; the reported hit is the press's.
  if (w[0] == "click") run(ReleaseCommand{});
  report_press(w, name, x, y, r);
}

void Scenario::press_window(const Words& w) {
  const auto ident = static_cast<std::uint32_t>(integer(w[1], 0, kMaxId, "window ident"));
  const int x = coordinate(w[2]), y = coordinate(w[3]);
  const MouseResult r = run(PressCommand{ident, x, y});
  if (w[0] == "click-window") run(ReleaseCommand{});
  report_press(w, w[1], x, y, r);
}

void Scenario::repeat(const Words& w) {
  // Like frame, 0 repeats nothing and no count repeats once.
  const auto n = w.size() == 2 ? integer(w[1], 0, kMaxRuns, "repeat count") : 1;
  for (std::int64_t i = 0; i < n; ++i) run(RepeatCommand{});
}

void Scenario::drag(const Words& w) { run(DragCommand{coordinate(w[1]), coordinate(w[2])}); }

void Scenario::release(const Words&) { run(ReleaseCommand{}); }

void Scenario::select(const Words& w) {
  run(SelectCommand{static_cast<std::uint32_t>(integer(w[1], 0, kMaxId, "selection"))});
}

void Scenario::light(const Words& w) {
  const auto level = render::light_level_named(w[1]);
  if (!level) throw HostError("unknown light '" + w[1] + "' (expected day, dusk or night)");
  run(LightCommand{*level});
}

void Scenario::fail(const Words& w) {
  const auto key = failure_key(w[1]);
  if (!key) throw HostError("unknown failure '" + w[1] + "' (expected a key from 1 or a name)");
  // The same member serves both: true makes the failure active for fail, false ends it for repair.
  run(FailCommand{*key, w[0] == "fail"});
}

void Scenario::print(const Words& w) {
  const std::string& what = w[1];
  // Each form checks its own word count; any other combination falls through to the error.
  if (what == "events" && w.size() == 2) {
    for (const SentEvent& e : log_.events())
      out_ << "event " << record_text::event_hex(e.id) << " value " << e.value
           << (e.from_module ? " (module)" : " (mouse)") << "\n";
  } else if (what == "windows" && w.size() == 2) {
    out_ << "windows shown:";
    for (WindowKey key : host_.windows().shown()) out_ << " " << window_key_text(key);
    out_ << "\n";
  } else if (what == "calls" && w.size() == 2) {
    for (const ServiceCall& c : log_.calls())
      out_ << c.service << "(" << c.arg0 << ", " << c.arg1 << ") -> " << c.result << "\n";
  } else if (what == "vars" && w.size() == 2) {
    for (const auto& [token, value] : host_.sim().variables())
      out_ << "var " << token << " = " << record_text::number(value) << "\n";
  } else if (what == "var" && w.size() == 3) {
    const auto token = integer(w[2], 0, kMaxId, "variable token");
    out_ << "var " << token << " = "
         << record_text::number(host_.sim().get(static_cast<std::uint32_t>(token))) << "\n";
  } else if (what == "elements" && w.size() >= 3) {
    out_ << record_text::element_states(gauge_named(words_text(w, 2, w.size())));
  } else {
    throw HostError("cannot print '" + what + "'");
  }
}

// Writes " none" for an empty list so both report lines always have content after their labels.
void Scenario::report() {
  out_ << "events sent:";
  if (log_.events().empty()) out_ << " none";
  for (const SentEvent& e : log_.events())
    out_ << " " << record_text::event_hex(e.id) << "=" << e.value;
  out_ << "\nwindows shown:";
  const auto shown = host_.windows().shown();
  if (shown.empty()) out_ << " none";
  for (WindowKey key : shown) out_ << " " << window_key_text(key);
  out_ << "\n";
}

}  // namespace host
