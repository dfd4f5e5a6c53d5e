/*
 * Turns board lines into messages and builds the lines the host sends. check_line splits a line
 * into a name and space-separated words, finds the name in one direction's table, and checks each
 * word with check_arg against the Arg kind the table gives for it. parse_board_line then maps the
 * checked arguments of the board's messages into the BoardMessage variant. quoted bounds and
 * escapes outside bytes for error and log text, and display_cells counts the cells a display text
 * fills.
 */
#include "boards/protocol.h"

#include <algorithm>
#include <charconv>

namespace boards {

namespace proto = protocol;
using proto::Arg;

// Printable ASCII is kept except the quote and backslash, which are escaped like any other byte as
// \x and two lowercase hex digits: a tab becomes \x09. Only the first max bytes are quoted, and
// "'..." marks that more followed.
std::string quoted(std::string_view bytes, std::size_t max) {
  std::string out = "'";
  for (std::size_t i = 0; i < bytes.size() && i < max; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= ' ' && c <= '~' && c != '\'' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  out += bytes.size() > max ? "'..." : "'";
  return out;
}

namespace {

bool is_word(std::string_view w) {
  return !w.empty() && w.size() <= proto::kMaxWord &&
         std::all_of(w.begin(), w.end(), proto::is_word_char);
}

// A decimal within [lo, hi], an optional sign for negative ranges only.
std::optional<int> number(std::string_view w, int lo, int hi, bool sign) {
  // A leading '+' is dropped only when a sign is allowed, so "+5" passes as a count but not as a
  // level.
  if (sign && !w.empty() && w[0] == '+') w.remove_prefix(1);
  // At most three digits, plus one for a '-': "-99" passes this length test, "1000" and "-100" do
  // not.
  if (w.empty() || w.size() > 3 + (w[0] == '-' ? 1u : 0u)) return std::nullopt;
  if (w[0] == '-' && !sign) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // from_chars must consume the whole word, so "1x" fails, and so does a lone "-".
  if (ec != std::errc() || end != w.data() + w.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// Always gives at least one piece: "" gives one empty piece and "a,,b" gives "a", "", "b"; empty
// pieces later fail is_word.
std::vector<std::string_view> split(std::string_view s, char by) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto at = s.find(by);
    out.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return out;
    s.remove_prefix(at + 1);
  }
}

const char* arg_name(Arg a) {
  switch (a) {
    case Arg::kNone:
      return "nothing";
    case Arg::kVersion:
      return "a version 1..99";
    case Arg::kWord:
      return "a name of a-z, 0-9, '.', '-'";
    case Arg::kList:
      return "a list of names";
    case Arg::kSwitches:
      return "a list of NAME=0|1";
    case Arg::kCount:
      return "a count -99..99, not 0";
    case Arg::kBit:
      return "0 or 1";
    case Arg::kLevel:
      return "a level 0..15";
    case Arg::kText:
      return "display text";
  }
  return "?";
}

std::optional<ArgValue> check_arg(Arg kind, std::string_view w) {
  ArgValue v{.kind = kind};
  switch (kind) {
    case Arg::kNone:
      // kNone ends a table's argument list; check_line stops before it, so a word never reaches
      // this case.
      return std::nullopt;
    case Arg::kVersion: {
      const auto n = number(w, 1, 99, false);
      if (!n) return std::nullopt;
      v.number = *n;
      return v;
    }
    case Arg::kCount: {
      const auto n = number(w, -proto::kMaxCount, proto::kMaxCount, true);
      // Zero detents is refused, so any ENC line that passes carries a turn.
      if (!n || *n == 0) return std::nullopt;
      v.number = *n;
      return v;
    }
    case Arg::kBit:
    case Arg::kLevel: {
      // Bits and levels share one check and differ only in the upper bound: 1 for a bit, kMaxLevel
      // for a level.
      const auto n = number(w, 0, kind == Arg::kBit ? 1 : proto::kMaxLevel, false);
      if (!n) return std::nullopt;
      v.number = *n;
      return v;
    }
    case Arg::kWord:
      if (!is_word(w)) return std::nullopt;
      v.text = std::string(w);
      return v;
    case Arg::kList:
    case Arg::kSwitches: {
      // An empty word gives one empty item, which is_word refuses, so a list needs at least one
      // name.
      const auto items = split(w, ',');
      if (items.size() > proto::kMaxListItems) return std::nullopt;
      for (std::string_view item : items) {
        int on = 0;
        if (kind == Arg::kSwitches) {
          const auto eq = item.find('=');
          if (eq == std::string_view::npos) return std::nullopt;
          // For "flaps=1" the name is "flaps" and the bit is 1; "flaps=2", "flaps=" or an item
          // without '=' refuses the whole list.
          const auto bit = number(item.substr(eq + 1), 0, 1, false);
          if (!bit) return std::nullopt;
          on = *bit;
          item = item.substr(0, eq);
        }
        if (!is_word(item)) return std::nullopt;
        // A linear scan over the items taken so far; the 16-item bound keeps it short.
        for (const auto& [name, value] : v.items)
          if (name == item) return std::nullopt;  // a name twice
        v.items.emplace_back(std::string(item), on);
      }
      return v;
    }
    case Arg::kText: {
      // Any printable ASCII passes, spaces included; whether the display can draw the characters
      // is not checked here.
      if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        return std::nullopt;
      v.text = std::string(w);
      return v;
    }
  }
  return std::nullopt;
}

}  // namespace

LineCheck check_line(std::span<const proto::Message> table, std::string_view text,
                     std::size_t max_bytes) {
  // Length is checked first, so an overlong line is refused before any lookup.
  if (text.size() > max_bytes)
    return {.error = "line of " + std::to_string(text.size()) + " bytes, over " +
                     std::to_string(max_bytes)};
  const auto space = text.find(' ');
  const std::string_view name = text.substr(0, space);
  // A line without a space has no arguments: rest stays empty and no_more starts true.
  std::string_view rest = space == std::string_view::npos ? "" : text.substr(space + 1);
  const auto entry = std::find_if(table.begin(), table.end(),
                                  [&](const proto::Message& m) { return name == m.name; });
  if (entry == table.end()) return {.error = "unknown message " + boards::quoted(name, 12)};
  CheckedLine out{.message = &*entry};
  // no_more becomes true only when the last word is taken. After a trailing space, rest is empty
  // but no_more is false, so the next argument gets an empty word that its check refuses, or the
  // line fails as having more than its arguments.
  bool no_more = space == std::string_view::npos;
  for (Arg kind : entry->args) {
    if (kind == Arg::kNone) break;
    // Example: for "ENC knob", the kWord takes "knob" and sets no_more, so the kCount reports
    // "ENC: missing a count -99..99, not 0".
    if (no_more) return {.error = std::string(entry->name) + ": missing " + arg_name(kind)};
    std::string_view word = rest;
    if (kind != Arg::kText) {
      const auto at = rest.find(' ');
      word = rest.substr(0, at);
      rest = at == std::string_view::npos ? "" : rest.substr(at + 1);
      no_more = at == std::string_view::npos;
    } else {
      // Text takes everything left, spaces included, so it can only be the last argument.
      rest = "";
      no_more = true;
    }
    auto v = check_arg(kind, word);
    if (!v)
      return {.error = std::string(entry->name) + ": " + boards::quoted(word, 24) + " is not " +
                       arg_name(kind)};
    out.args.push_back(std::move(*v));
  }
  // Words left after the table's arguments refuse the line: "BTN a 1 x" fails here, as does "HELLO
  // x" against the host's table.
  if (!no_more) return {.error = std::string(entry->name) + ": more than its arguments"};
  return {.line = std::move(out)};
}

BoardParse parse_board_line(std::string_view text) {
  LineCheck c = check_line(proto::kFromBoard, text);
  if (!c.line) return {.error = std::move(c.error)};
  const std::string_view name = c.line->message->name;
  auto& a = c.line->args;
  // The fixed indexes rely on check_line giving one ArgValue per table argument, in table order; a
  // change to kFromBoard's HELLO entry must change them too.
  if (name == "HELLO") {
    Hello h{.version = a[0].number, .board = a[1].text, .firmware = a[2].text};
    // List items carry the value 0; only the switches' values are read.
    for (auto& [n, v] : a[3].items) h.encoders.push_back(n);
    for (auto& [n, v] : a[4].items) h.buttons.push_back(n);
    for (auto& [n, v] : a[5].items) h.switches.emplace_back(n, v != 0);
    for (auto& [n, v] : a[6].items) h.outputs.push_back(n);
    return {.message = std::move(h)};
  }
  if (name == "ENC") return {.message = Turned{a[0].text, a[1].number}};
  if (name == "BTN") return {.message = ButtonMoved{a[0].text, a[1].number != 0}};
  if (name == "SW") return {.message = SwitchMoved{a[0].text, a[1].number != 0}};
  // Any other name that passed the table is ERR, whose only argument is text.
  return {.message = BoardRefused{a[0].text}};  // ERR
}

// For "1.2" the count is 2: '1' takes a cell, '.' lights its point, and '2' takes another. A '.'
// at the start or right after another point takes a blank cell of its own, so ".." is also 2.
std::optional<int> display_cells(std::string_view text) {
  int cells = 0;
  bool point_taken = true;  // the cell before has its point (or there is none)
  for (char c : text) {
    if (c == '.') {
      if (point_taken) ++cells;
      point_taken = true;
    } else if (proto::is_display_char(c)) {
      ++cells;
      point_taken = false;
    } else {
      return std::nullopt;
    }
  }
  if (cells > static_cast<int>(proto::kMaxDisplayCells)) return std::nullopt;
  return cells;
}

std::string hello_request() { return "HELLO\n"; }

std::string display_line(std::string_view text) { return "DSP " + std::string(text) + "\n"; }

std::string lamp_line(std::string_view lamp, bool on) {
  return "LED " + std::string(lamp) + (on ? " 1\n" : " 0\n");
}

std::string brightness_line(int level) {
  // Out-of-range levels are clamped, not refused: 20 is sent as 15 and -3 as 0.
  return "BRT " + std::to_string(std::clamp(level, 0, proto::kMaxLevel)) + "\n";
}

}  // namespace boards
