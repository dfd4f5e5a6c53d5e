/*
 * Runs panel scenario scripts. run_file opens a file, and run_stream passes each line with its
 * 1-based number to run_line. run_line splits the line into whitespace words, checks the word
 * count and the numbers, and sends the command to the panel, the host's simulator or its window
 * set. Clicks and presses print a hit or no-area line to out_. held_on_window_ remembers whether
 * the held press came from a window point, so a later drag calls the matching drag method.
 */
#include "host/panel_scenario.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "host/parse.h"

namespace host {

void PanelScenario::run_file(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw HostError(path + ": cannot open scenario");
  run_stream(in, path);
}

void PanelScenario::run_stream(std::istream& in, const std::string& source) {
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) run_line(line, source, n);
}

void PanelScenario::run_line(const std::string& line, const std::string& source, int line_number) {
  const std::string where = source + ":" + std::to_string(line_number) + ": ";
  // Everything from the first '#' on is dropped. With no '#', npos keeps the whole line.
  std::istringstream words_in(line.substr(0, line.find('#')));
  std::vector<std::string> w;
  for (std::string word; words_in >> word;) w.push_back(word);
  // Blank and comment-only lines do nothing.
  if (w.empty()) return;
  const std::string& cmd = w[0];
  auto fail = [&](const std::string& why) { return HostError(where + why); };
  auto need = [&](std::size_t lo, std::size_t hi) {
    if (w.size() < lo || w.size() > hi) throw fail("wrong number of words for '" + cmd + "'");
  };
  auto integer = [&](const std::string& text, long long lo, long long hi) {
    const auto v = parse_integer(text);
    if (!v || *v < lo || *v > hi) throw fail("bad number '" + text + "'");
    return *v;
  };
  auto point = [&](std::size_t i) {
    return std::pair{static_cast<int>(integer(w[i], -100000, 100000)),
                     static_cast<int>(integer(w[i + 1], -100000, 100000))};
  };
  // The reference splits at the first '!'. A reference without '!' gets the same "no gauge" error
  // as an unknown one.
  auto gauge_named = [&](const std::string& ref) -> PlacedGauge& {
    const auto bang = ref.find('!');
    PlacedGauge* g = bang == std::string::npos
                         ? nullptr
                         : panel_.find(ref.substr(0, bang), ref.substr(bang + 1));
    if (!g) throw fail("no gauge '" + ref + "' on the panel");
    return *g;
  };
  // Only the four-word press and click commands call this, so w[1] to w[3] exist.
  auto report = [&](const MouseResult& r) {
    out_ << cmd << " " << w[1] << " (" << w[2] << ", " << w[3]
         << "): " << (r.hit ? "hit" : "no area") << "\n";
  };
  try {
    if (cmd == "set") {
      need(3, 3);
      // Token 0 is rejected.
      const auto token = static_cast<std::uint32_t>(integer(w[1], 1, 0xFFFFFFFF));
      // A value starting with "0x" takes the packed-code path through set_code; any other value
      // must parse as a plain number.
      if (w[2].rfind("0x", 0) == 0) {
        panel_.host().sim().set_code(token,
                                     static_cast<std::uint32_t>(integer(w[2], 0, 0xFFFFFFFF)));
      } else {
        const auto v = parse_number(w[2]);
        if (!v) throw fail("not a number: '" + w[2] + "'");
        panel_.host().sim().set(token, *v);
      }
    } else if (cmd == "ticks") {
      need(2, 2);
      const auto v = parse_number(w[1]);
      if (!v) throw fail("not a number: '" + w[1] + "'");
      panel_.host().sim().advance_ticks(*v);
    } else if (cmd == "frame") {
      need(1, 2);
      // "frame 0" is accepted and updates nothing.
      const auto n = w.size() == 2 ? integer(w[1], 0, 100000) : 1;
      for (long long i = 0; i < n; ++i) panel_.update_all();
    } else if (cmd == "select") {
      need(2, 2);
      panel_.set_selection(static_cast<std::uint32_t>(integer(w[1], 0, 0xFFFFFFFF)));
    } else if (cmd == "window") {
      need(3, 3);
      const auto ident = static_cast<std::uint32_t>(integer(w[1], 0, 0xFFFFFFFF));
      if (w[2] == "shown")
        panel_.host().windows().open(ident);
      else if (w[2] == "hidden")
        panel_.host().windows().close(ident);
      else
        throw fail("expected shown or hidden, got '" + w[2] + "'");
    } else if (cmd == "click" || cmd == "press") {
      need(4, 4);
      PlacedGauge& g = gauge_named(w[1]);
      const auto [x, y] = point(2);
      const MouseResult r = panel_.host().press(*g.instance, x, y);
      // A press on a gauge clears the flag, so a later drag goes to the host's drag_to.
      held_on_window_ = false;
      // A click is a press followed at once by a release, so nothing stays held.
      if (cmd == "click") panel_.release();
      report(r);
    } else if (cmd == "click-window" || cmd == "press-window") {
      need(4, 4);
      const auto ident = static_cast<std::uint32_t>(integer(w[1], 0, 0xFFFFFFFF));
      const auto [x, y] = point(2);
      const MouseResult r = panel_.press(ident, x, y);
      held_on_window_ = true;
      if (cmd == "click-window") panel_.release();
      report(r);
    } else if (cmd == "repeat") {
      need(1, 2);
      const auto n = w.size() == 2 ? integer(w[1], 0, 100000) : 1;
      for (long long i = 0; i < n; ++i) panel_.host().repeat();
    } else if (cmd == "drag") {
      need(3, 3);
      const auto [x, y] = point(1);
      if (held_on_window_)
        panel_.drag_to(x, y);
      else
        panel_.host().drag_to(x, y);
    } else if (cmd == "release") {
      need(1, 1);
      panel_.release();
    } else {
      throw fail("unknown command '" + cmd + "'");
    }
  } catch (const HostError& e) {
    const std::string msg = e.what();
    // Errors from fail already carry the prefix and are rethrown unchanged. Others, such as errors
    // from the panel or host, gain the prefix, so no message is prefixed twice.
    if (msg.rfind(where, 0) == 0) throw;
    throw HostError(where + msg);
  }
}

}  // namespace host
