/*
 * Runs a line-based command script against a Host, writing results to out_. run_stream passes each
 * line with its 1-based number to run_line, which records "source:line: " in where_, splits the
 * line into words and dispatches on the first. Any HostError raised while a line runs leaves with
 * that location prefixed once. placed_ maps names given by "place" to gauge instances, which later
 * commands find through gauge_named; report prints the events and shown windows the host has
 * gathered.
 */
#include "host/scenario.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "host/parse.h"

namespace host {
namespace {

// Everything from the first '#' on is dropped, even inside a word, then the rest is split on
// whitespace; a blank or comment-only line yields no words.
std::vector<std::string> words_of(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// E.g. 0xab01 prints as "0xAB01".
std::string hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

// Up to ten significant digits with trailing zeros dropped; e.g. 1e20 prints as "1e+20".
std::string number_text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

void ScenarioRunner::run_stream(std::istream& in, const std::string& source) {
  std::string line;
  // The first exception stops the stream, since run_line does not catch its own rethrow.
  for (int n = 1; std::getline(in, line); ++n) run_line(line, source, n);
}

GaugeInstance& ScenarioRunner::gauge_named(const std::string& name) {
  auto it = placed_.find(name);
  if (it == placed_.end()) throw HostError(where_ + "no gauge placed as '" + name + "'");
  return *it->second;
}

void ScenarioRunner::run_line(const std::string& line, const std::string& source, int line_number) {
  // Set before anything can throw, so every error from this line carries this location.
  where_ = source + ":" + std::to_string(line_number) + ": ";
  const std::vector<std::string> w = words_of(line);
  if (w.empty()) return;
  const std::string& cmd = w[0];
  // Counts include the command word itself.
  auto need = [&](std::size_t lo, std::size_t hi) {
    if (w.size() < lo || w.size() > hi)
      throw HostError(where_ + "wrong number of words for '" + cmd + "'");
  };
  auto integer = [&](const std::string& text) {
    auto v = parse_integer(text);
    if (!v) throw HostError(where_ + "not an integer: '" + text + "'");
    return *v;
  };
  auto number = [&](const std::string& text) {
    auto v = parse_number(text);
    if (!v) throw HostError(where_ + "not a number: '" + text + "'");
    return *v;
  };
  try {
    if (cmd == "gauges") {
      need(2, 2);
      host_.gauges_dir = w[1];
    } else if (cmd == "place") {
      need(2, 4);
      // The first '!' splits, and it may be neither first nor last: "Mod!G" passes, "!G" and
      // "Mod!" are rejected.
      const auto bang = w[1].find('!');
      if (bang == std::string::npos || bang == 0 || bang + 1 == w[1].size())
        throw HostError(where_ + "expected MODULE!GAUGE, got '" + w[1] + "'");
      std::string module = w[1].substr(0, bang), gauge_name = w[1].substr(bang + 1);
      std::string as = gauge_name;
      if (w.size() == 4) {
        if (w[2] != "as") throw HostError(where_ + "expected 'as NAME'");
        as = w[3];
      } else if (w.size() == 3) {
        throw HostError(where_ + "expected 'as NAME'");
      }
      // Reusing a name replaces the mapping; the earlier gauge stays placed in the host but can no
      // longer be named.
      placed_[as] = &host_.place_gauge(module, gauge_name);
    } else if (cmd == "set") {
      need(3, 3);
      const auto token = integer(w[1]);
      if (token <= 0) throw HostError(where_ + "bad variable token: '" + w[1] + "'");
      // A value starting with "0x" goes to set_code as an integer; anything else is parsed as a
      // number for set.
      if (w[2].rfind("0x", 0) == 0)
        host_.sim().set_code(static_cast<std::uint32_t>(token), static_cast<std::uint32_t>(integer(w[2])));
      else
        host_.sim().set(static_cast<std::uint32_t>(token), number(w[2]));
    } else if (cmd == "ticks") {
      need(2, 2);
      host_.sim().advance_ticks(number(w[1]));
    } else if (cmd == "frame") {
      need(1, 2);
      const auto n = w.size() == 2 ? integer(w[1]) : 1;
      // Counts from 0 to 1000000 are accepted and 0 does nothing; without a count n is 1, so w[1]
      // is never read in this error.
      if (n < 0 || n > 1000000) throw HostError(where_ + "bad frame count: '" + w[1] + "'");
      for (std::int64_t i = 0; i < n; ++i) host_.frame();
    } else if (cmd == "window") {
      need(3, 3);
      if (w[2] != "shown" && w[2] != "hidden")
        throw HostError(where_ + "expected shown or hidden, got '" + w[2] + "'");
      host_.windows().declare(static_cast<std::uint32_t>(integer(w[1])), w[2] == "shown");
    } else if (cmd == "click" || cmd == "press") {
      need(4, 4);
      GaugeInstance& g = gauge_named(w[1]);
      const int x = static_cast<int>(integer(w[2])), y = static_cast<int>(integer(w[3]));
      // click presses then releases; press leaves the button held for a later repeat, drag or
      // release.
      MouseResult r = host_.press(g, x, y);
      if (cmd == "click") host_.release();
      out_ << cmd << " " << w[1] << " (" << x << ", " << y << "): "
           << (r.hit ? "hit" : "no area") << "\n";
    } else if (cmd == "repeat") {
      need(1, 2);
      const auto n = w.size() == 2 ? integer(w[1]) : 1;
      if (n < 0 || n > 1000000) throw HostError(where_ + "bad repeat count: '" + w[1] + "'");
      for (std::int64_t i = 0; i < n; ++i) host_.repeat();
    } else if (cmd == "drag") {
      need(3, 3);
      host_.drag_to(static_cast<int>(integer(w[1])), static_cast<int>(integer(w[2])));
    } else if (cmd == "release") {
      need(1, 1);
      host_.release();
    } else if (cmd == "print") {
      need(2, 3);
      if (w[1] == "events") {
        for (const SentEvent& e : host_.events())
          out_ << "event " << hex(e.id) << " value " << e.value << (e.from_module ? " (module)" : " (mouse)") << "\n";
      } else if (w[1] == "windows") {
        out_ << "windows shown:";
        for (std::uint32_t id : host_.windows().shown()) out_ << " " << id;
        out_ << "\n";
      } else if (w[1] == "calls") {
        for (const ServiceCall& c : host_.calls())
          out_ << c.service << "(" << c.arg0 << ", " << c.arg1 << ") -> " << c.result << "\n";
      } else if (w[1] == "vars") {
        for (const auto& [token, value] : host_.sim().variables())
          out_ << "var " << token << " = " << number_text(value) << "\n";
      } else if (w[1] == "var" && w.size() == 3) {
        const auto token = integer(w[2]);
        out_ << "var " << token << " = " << number_text(host_.sim().get(static_cast<std::uint32_t>(token))) << "\n";
      } else if (w[1] == "elements" && w.size() == 3) {
        print_elements(gauge_named(w[2]));
      } else {
        throw HostError(where_ + "cannot print '" + w[1] + "'");
      }
    } else {
      throw HostError(where_ + "unknown command '" + cmd + "'");
    }
  } catch (const HostError& e) {
    const std::string msg = e.what();
    // Messages already starting with this line's location are rethrown as they are, so the prefix
    // appears only once.
    if (msg.rfind(where_, 0) == 0) throw;
    throw HostError(where_ + msg);
  }
}

void ScenarioRunner::print_elements(GaugeInstance& g) {
  // Indexed by element kind 0 to 6; any larger kind prints "?".
  static const char* kinds[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
  for (std::size_t i = 0; i < g.elements().size(); ++i) {
    const ElementState& s = g.elements()[i];
    const auto kind = s.record->kind;
    // Two spaces of indent per depth level.
    out_ << g.name() << "[" << i << "] " << std::string(static_cast<std::size_t>(s.depth) * 2, ' ')
         << (kind <= 6 ? kinds[kind] : "?") << " " << s.record->resource_id;
    if (kind == gauge::kString) out_ << " text \"" << s.text << "\"";
    if (kind == gauge::kNeedle || kind == gauge::kIcon || kind == gauge::kSprite || kind == gauge::kString)
      out_ << " value " << number_text(s.value);
    if (kind == gauge::kSlider || kind == gauge::kMovingImage || kind == gauge::kSprite)
      out_ << " x " << number_text(s.x) << " y " << number_text(s.y);
    out_ << "\n";
  }
}

void ScenarioRunner::report() {
  out_ << "events sent:";
  if (host_.events().empty()) out_ << " none";
  for (const SentEvent& e : host_.events()) out_ << " " << hex(e.id) << "=" << e.value;
  out_ << "\nwindows shown:";
  const auto shown = host_.windows().shown();
  if (shown.empty()) out_ << " none";
  for (std::uint32_t id : shown) out_ << " " << id;
  out_ << "\n";
}

}  // namespace host
