// The board's line protocol as two tables, one per direction: each message's
// name and its arguments with their checks. The firmware (avr-g++, C++14)
// and the host both read this header, so the two sides cannot drift.
//
// A line is printable ASCII words separated by single spaces and ends with
// '\n' ("\r\n" is accepted). Lines are bounded: kMaxBoardLine from the board,
// kMaxHostLine to it.
#pragma once

namespace boards {
namespace protocol {

constexpr int kVersion = 1;
constexpr unsigned kMaxBoardLine = 160;  // bytes before '\n', board to host
constexpr unsigned kMaxHostLine = 40;    // host to board
constexpr unsigned kMaxWord = 24;        // a name, a board or a firmware word
constexpr unsigned kMaxDisplayCells = 8;
constexpr int kMaxCount = 99;  // one ENC line's detents, either way
constexpr int kMaxLevel = 15;  // display brightness

enum class Arg : unsigned char {
  kNone,
  kVersion,   // decimal 1..99
  kWord,      // 1..kMaxWord of [a-z0-9.-]
  kList,      // comma-separated words (at most 16)
  kSwitches,  // comma-separated WORD=0|1 (at most 16)
  kCount,     // decimal -kMaxCount..kMaxCount, not 0, sign optional
  kBit,       // 0 or 1
  kLevel,     // decimal 0..kMaxLevel
  kText,      // the rest of the line: display cells (see display_cells)
};

constexpr unsigned kMaxArgs = 7;
constexpr unsigned kMaxListItems = 16;

struct Message {
  const char* name;
  Arg args[kMaxArgs];
  const char* meaning;
};

// Board to host.
constexpr Message kFromBoard[] = {
    {"HELLO",
     {Arg::kVersion, Arg::kWord, Arg::kWord, Arg::kList, Arg::kList, Arg::kSwitches, Arg::kList},
     "protocol version, board, firmware, its encoders, its buttons, every switch with its "
     "position, its outputs"},
    {"ENC", {Arg::kWord, Arg::kCount}, "an encoder turned: detents since the last line, + up"},
    {"BTN", {Arg::kWord, Arg::kBit}, "a button pressed (1) or released (0)"},
    {"SW", {Arg::kWord, Arg::kBit}, "a switch moved to on (1) or off (0)"},
    {"ERR", {Arg::kText}, "the board refused a line of the host's"},
};

// Host to board.
constexpr Message kFromHost[] = {
    {"HELLO", {}, "ask for the board's hello"},
    {"DSP", {Arg::kText}, "display text, up to 8 cells, each a character and an optional '.'"},
    {"LED", {Arg::kWord, Arg::kBit}, "a lamp on (1) or off (0)"},
    {"BRT", {Arg::kLevel}, "display brightness 0..15"},
};

// The characters the display draws (besides '.', which lights the point of
// the cell before it, or of a blank cell when it comes first).
constexpr char kDisplayChars[] = " 0123456789-_AbCdEFHLnoPrtU";

constexpr bool is_display_char(char c) {
  for (const char* p = kDisplayChars; *p; ++p)
    if (*p == c) return true;
  return false;
}

constexpr bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace protocol
}  // namespace boards
