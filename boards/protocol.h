// The host's side of the board's line protocol (protocol_table.h): lines
// split out of a byte stream with a bound, parsed and checked by the tables,
// and the lines the host writes.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "boards/protocol_table.h"

namespace boards {

// The board's hello: who it is and what it has, and where its switches are.
struct Hello {
  int version = 0;
  std::string board = {}, firmware = {};
  std::vector<std::string> encoders = {}, buttons = {};
  std::vector<std::pair<std::string, bool>> switches = {};  // name, on
  std::vector<std::string> outputs = {};
  bool operator==(const Hello&) const = default;
};
struct Turned {
  std::string encoder = {};
  int detents = 0;  // + up
  bool operator==(const Turned&) const = default;
};
struct ButtonMoved {
  std::string button = {};
  bool pressed = false;
  bool operator==(const ButtonMoved&) const = default;
};
struct SwitchMoved {
  std::string name = {};
  bool on = false;
  bool operator==(const SwitchMoved&) const = default;
};
// The board refused one of the host's lines.
struct BoardRefused {
  std::string reason = {};
  bool operator==(const BoardRefused&) const = default;
};
using BoardMessage = std::variant<Hello, Turned, ButtonMoved, SwitchMoved, BoardRefused>;

// One argument as the table checked it.
struct ArgValue {
  protocol::Arg kind = protocol::Arg::kNone;
  int number = 0;                                       // kVersion, kCount, kBit, kLevel
  std::string text = {};                                // kWord, kText
  std::vector<std::pair<std::string, int>> items = {};  // kList (value 0), kSwitches
};
struct CheckedLine {
  const protocol::Message* message = nullptr;  // the table's entry
  std::vector<ArgValue> args = {};
};

// Checks a line (without its '\n') against one direction's table. Total:
// any bytes give a line or an error that names what was wrong, quoting at
// most a few printable characters of the input.
struct LineCheck {
  std::optional<CheckedLine> line = {};
  std::string error = {};
};
LineCheck check_line(std::span<const protocol::Message> table, std::string_view text,
                     std::size_t max_bytes = protocol::kMaxBoardLine);

// A line from the board, as a message.
struct BoardParse {
  std::optional<BoardMessage> message = {};
  std::string error = {};
};
BoardParse parse_board_line(std::string_view text);

// What the host writes; each fits kMaxHostLine with its '\n'.
std::string hello_request();                      // "HELLO\n"
std::string display_line(std::string_view text);  // text checked by display_cells
std::string lamp_line(std::string_view lamp, bool on);
std::string brightness_line(int level);  // clamped to 0..kMaxLevel

// The display cells a text fills (a character with its point, or a point
// alone), or nothing when a character is not drawn or there are more than
// eight cells.
std::optional<int> display_cells(std::string_view text);

// Printable, bounded quotation of bytes from outside, for logs.
std::string quoted(std::string_view bytes, std::size_t max = 40);

// Splits a byte stream into lines with a bound: a line longer than
// max_line is refused whole (up to its '\n'), never held.
class LineSplitter {
 public:
  explicit LineSplitter(std::size_t max_line) : max_(max_line) {}
  struct Piece {
    std::string line = {};
    bool overlong = false;  // refused: the line is its first bytes only
  };
  // Feeds bytes; calls out(piece) for every line completed.
  template <class Out>
  void feed(std::string_view bytes, Out&& out) {
    for (char c : bytes) {
      if (c == '\n') {
        bool overlong = dropped_;
        if (!overlong && !current_.empty() && current_.back() == '\r') current_.pop_back();
        if (current_.size() > max_) overlong = true;
        out(Piece{std::move(current_), overlong});
        current_.clear();
        dropped_ = false;
      } else if (current_.size() <= max_) {
        current_ += c;  // one byte over the bound is kept: room for a '\r'
      } else {
        dropped_ = true;
      }
    }
  }
  void reset() {
    current_.clear();
    dropped_ = false;
  }

 private:
  std::size_t max_;
  std::string current_;
  bool dropped_ = false;
};

}  // namespace boards
