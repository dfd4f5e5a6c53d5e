/*
 * Connects one serial board to the panel. Each call to poll turns the board's lines into panel
 * commands, as taps on the panel's own controls. show writes the board's display, lamps and
 * brightness back, skipping any line unchanged since it was last sent. Both depend on an accepted
 * hello. A new or lost connection clears it, along with the outputs sent so far, and ends any held
 * press. The switch states expected after this poll's queued clicks are also kept, so the same
 * variable is not toggled twice.
 */
#include "boards/board.h"

#include <algorithm>
#include <cstdlib>

namespace boards {

Board::Board(boost::asio::io_context& io, std::string port, BoardMap map, host::Panel& panel,
             BoundedLog::Sink log, SerialLink::Options options)
    : map_(std::move(map)),
      panel_(&panel),
      log_(std::move(log)),
      link_(io, std::move(port), log_, options) {}

void Board::poll(std::vector<host::PanelCommand>& out) {
  // expected_ covers only clicks queued in `out` during this poll. Their effect is not yet in the
  // simulator, so a second line for the same switch is judged against the first line's result.
  expected_.clear();
  if (link_.connection() != connection_ || !link_.is_open()) {
    // A new connection, or none: everything is said again after the hello,
    // and a held press ends with the board that held it.
    if (hello_) log_.say(port() + ": board gone");
    hello_.reset();
    shown_.clear();
    connection_ = link_.connection();
    hellos_ = 0;
    // A press held on the old connection is released, so the panel is not left held down.
    if (holding_) out.push_back(host::ReleaseCommand{});
    holding_ = false;
  }
  // The cap counts only commands added by this poll, not any the caller had already put in `out`.
  const std::size_t first = out.size();
  for (const std::string& line : link_.take_lines()) {
    // A board that sends more than a hand can turn gets the rest refused:
    // what one poll makes of it stays bounded.
    if (out.size() - first >= kMaxCommandsPerPoll) {
      log_.refused(port() + ": refused " + boards::quoted(line, 24) + ": more than " +
                   std::to_string(kMaxCommandsPerPoll) + " commands at once (a flood)");
      continue;
    }
    BoardParse p = parse_board_line(line);
    if (!p.message) {
      log_.refused(port() + ": refused " + boards::quoted(line, 24) + ": " + p.error);
      continue;
    }
    // The hello's switch positions are applied at once, bringing the panel's toggles in line with
    // the board. This happens only if greet accepted the hello.
    if (auto* h = std::get_if<Hello>(&*p.message)) {
      greet(std::move(*h));
      if (hello_)
        for (const auto& [name, on] : hello_->switches) flip(name, on, out);
      continue;
    }
    // Until an accepted hello arrives, every input line is refused.
    if (!hello_) {
      log_.refused(port() + ": refused " + boards::quoted(line, 24) + ": before the board's hello");
      continue;
    }
    if (auto* t = std::get_if<Turned>(&*p.message))
      turn(*t, out);
    else if (auto* b = std::get_if<ButtonMoved>(&*p.message))
      button(*b, out);
    else if (auto* s = std::get_if<SwitchMoved>(&*p.message))
      flip(s->name, s->on, out);
    else if (auto* r = std::get_if<BoardRefused>(&*p.message))
      log_.refused(port() + ": the board refused a line of ours: " + boards::quoted(r->reason, 24));
  }
}

void Board::greet(Hello h) {
  if (h.version != protocol::kVersion) {
    log_.refused(port() + ": board speaks protocol " + std::to_string(h.version) + ", not " +
                 std::to_string(protocol::kVersion) + "; ignored");
    hello_.reset();
    return;
  }
  if (!map_.board.empty() && h.board != map_.board) {
    log_.refused(port() + ": board '" + h.board + "' is not the '" + map_.board + "' that " +
                 map_.source + " maps; ignored");
    hello_.reset();
    return;
  }
  // A board that repeats its hello is said the first few times only.
  const bool say = ++hellos_ <= 3;
  if (say) log_.say(port() + ": " + h.board + " firmware " + h.firmware);
  hello_ = std::move(h);
  // shown_ is cleared so show sends every output again to the greeted board.
  shown_.clear();
  for (const InputMapping& m : map_.inputs) {
    const auto has = [&](const std::vector<std::string>& v) {
      return std::find(v.begin(), v.end(), m.input) != v.end();
    };
    const bool is_switch = std::any_of(hello_->switches.begin(), hello_->switches.end(),
                                       [&](const auto& s) { return s.first == m.input; });
    // Inputs the board lacks are only logged. The mapping still stands in case a later hello adds
    // them.
    if (say && !has(hello_->encoders) && !has(hello_->buttons) && !is_switch)
      log_.say(map_.source + ":" + std::to_string(m.line) + ": the board has no input '" + m.input +
               "'");
  }
}

const InputMapping* Board::usable(const std::string& input, ActionKind kind) {
  const InputMapping* m = map_.input(input);
  // Unmapped inputs are dropped without a log entry. A kind mismatch is logged and dropped as
  // well.
  if (!m) return nullptr;  // not mapped: the builder left it free
  if (m->action->kind != kind) {
    const auto a = [](ActionKind k) {
      // Gives "an encoder", "a button" or "a switch".
      return std::string(k == ActionKind::kTurn ? "an " : "a ") + kind_name(k);
    };
    log_.refused(map_.source + ":" + std::to_string(m->line) + ": '" + input + "' is " + a(kind) +
                 " on the board, and '" + m->action->name + "' an action for " +
                 a(m->action->kind));
    return nullptr;
  }
  return m;
}

host::GaugeInstance* Board::gauge(const Action& a) {
  host::PlacedGauge* placed = panel_->find(a.module, a.gauge);
  if (!placed || !placed->instance) {
    log_.refused(port() + ": the panel has no " + a.module + "!" + a.gauge + " for '" + a.name +
                 "'");
    return nullptr;
  }
  return placed->instance;
}

void Board::click(const Action& a, Point at, std::vector<host::PanelCommand>& out) {
  host::GaugeInstance* g = gauge(a);
  if (!g) return;
  // A click is a press at the point followed at once by a release.
  out.push_back(host::PressGaugeCommand{g, at.x, at.y});
  out.push_back(host::ReleaseCommand{});
}

void Board::turn(const Turned& t, std::vector<host::PanelCommand>& out) {
  const InputMapping* m = usable(t.encoder, ActionKind::kTurn);
  if (!m) return;
  // Positive detents click the up point and negative ones the down point, once per detent. For
  // example, -3 gives three clicks at down, and 0 gives none.
  const Point at = t.detents > 0 ? m->action->at : m->action->down;
  for (int i = 0; i < std::abs(t.detents); ++i) click(*m->action, at, out);
}

void Board::button(const ButtonMoved& b, std::vector<host::PanelCommand>& out) {
  const InputMapping* m = usable(b.button, ActionKind::kPress);
  if (!m) return;
  // holding_ is one flag shared by all buttons. A release with no press held sends nothing.
  if (b.pressed) {
    host::GaugeInstance* g = gauge(*m->action);
    if (!g) return;
    out.push_back(host::PressGaugeCommand{g, m->action->at.x, m->action->at.y});
    holding_ = true;
  } else if (holding_) {
    out.push_back(host::ReleaseCommand{});
    holding_ = false;
  }
}

void Board::flip(const std::string& name, bool on, std::vector<host::PanelCommand>& out) {
  const InputMapping* m = usable(name, ActionKind::kSwitch);
  if (!m) return;
  const std::uint32_t token = m->action->state_token;
  const auto it = expected_.find(token);
  // The expected state from earlier in this poll comes first; otherwise any non-zero simulator
  // value counts as on.
  const bool now = it != expected_.end() ? it->second : panel_->host().sim().get(token) != 0;
  if (now == on) return;
  click(*m->action, m->action->at, out);
  expected_[token] = on;
}

bool Board::has_output(const std::string& name) const {
  // Before a hello, the board has no outputs.
  return hello_ &&
         std::find(hello_->outputs.begin(), hello_->outputs.end(), name) != hello_->outputs.end();
}

void Board::put(const std::string& output, const std::string& line) {
  auto& last = shown_[output];
  // Lines identical to the last one sent are skipped, so a steady value costs no serial traffic.
  if (last == line) return;
  last = line;
  link_.write(line);
}

void Board::show(host::Panel& panel) {
  if (!hello_ || !link_.is_open()) return;
  host::Simulator& sim = panel.host().sim();
  if (map_.display && has_output("display")) {
    std::string text = shown_value(sim, *map_.display);
    auto cells = display_cells(text);
    // Text the display cannot lay out is replaced by eight dashes.
    if (!cells) {
      text = "--------";
      cells = 8;
    }
    // Right-aligned, as a radio's digits are.
    put("display", display_line(std::string(protocol::kMaxDisplayCells - *cells, ' ') + text));
  }
  for (const LampMapping& l : map_.lamps)
    if (has_output(l.output))
      put(l.output, lamp_line(l.output, sim.get(l.lamp->token) == l.lamp->lit_at));
  if (has_output("brightness")) {
    const render::Lighting light = panel.lighting();
    // Day uses index 0 and dusk index 1. Otherwise it is night: index 3 with the panel lights on,
    // index 2 without.
    const int level = light.level == render::LightLevel::kDay    ? map_.brightness[0]
                      : light.level == render::LightLevel::kDusk ? map_.brightness[1]
                      : light.panel_lights                       ? map_.brightness[3]
                                                                 : map_.brightness[2];
    put("brightness", brightness_line(level));
  }
}

}  // namespace boards
