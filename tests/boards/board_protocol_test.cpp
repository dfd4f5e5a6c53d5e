// The board's line protocol on the host's side: lines from the board parsed
// by the table into messages or refused with a reason, lines split out of a
// stream with a bound, the display's cells and what the host writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/protocol.h"

namespace {

using boards::BoardMessage;
using boards::parse_board_line;

// A HELLO line holds a version, two names, three comma lists with a NAME=0|1 list among them, and
// maps onto the Hello fields in that order. A count may carry an explicit '+'.
TEST(BoardLines, TakeEveryMessageOfTheTable) {
  const struct {
    const char* line;
    BoardMessage message;
  } cases[] = {
      {"HELLO 1 panel-board 1.0.0 com-outer,com-inner a,b sw1=1,sw2=0 display,outer",
       boards::Hello{1,
                     "panel-board",
                     "1.0.0",
                     {"com-outer", "com-inner"},
                     {"a", "b"},
                     {{"sw1", true}, {"sw2", false}},
                     {"display", "outer"}}},
      {"ENC com-outer 1", boards::Turned{"com-outer", 1}},
      {"ENC com-outer +7", boards::Turned{"com-outer", 7}},
      {"ENC nav-inner -99", boards::Turned{"nav-inner", -99}},
      {"BTN com-push 1", boards::ButtonMoved{"com-push", true}},
      {"BTN com-push 0", boards::ButtonMoved{"com-push", false}},
      {"SW sw4 1", boards::SwitchMoved{"sw4", true}},
      {"ERR too-long", boards::BoardRefused{"too-long"}},
      {"ERR a reason with spaces", boards::BoardRefused{"a reason with spaces"}},
  };
  for (const auto& c : cases) {
    const boards::BoardParse p = parse_board_line(c.line);
    // ASSERT stops at the first line that fails to parse and prints the parser's reason.
    ASSERT_TRUE(p.message) << c.line << ": " << p.error;
    EXPECT_EQ(*p.message, c.message) << c.line;
  }
}

// Counts run from -99 to 99 without 0, and allow only one sign. Command words must be uppercase
// and names lowercase, and 25 characters is too long for a name. HELLO refuses version 0,
// duplicate list entries and a 17-entry list. The embedded NUL case shows that parsing uses the
// string's full length. Lines over 160 bytes are refused.
TEST(BoardLines, RefuseWhatTheTableDoesNotTakeAndSayWhy) {
  const struct {
    std::string line;
    const char* reason;  // part of the error
  } cases[] = {
      {"", "unknown message"},
      {"enc com-outer 1", "unknown message"},
      {"ENC", "missing"},
      {"ENC com-outer", "missing a count"},
      {"ENC com-outer 0", "not a count"},
      {"ENC com-outer 100", "not a count"},
      {"ENC com-outer -100", "not a count"},
      {"ENC com-outer 1x", "not a count"},
      {"ENC com-outer --1", "not a count"},
      {"ENC com-outer 1 2", "more than its arguments"},
      {"ENC Com-Outer 1", "not a name"},
      {"ENC com-outer  1", "not a count"},
      {"ENC " + std::string(25, 'a') + " 1", "not a name"},
      {"BTN com-push 2", "not 0 or 1"},
      {"BTN com-push -1", "not 0 or 1"},
      {"SW sw1 on", "not 0 or 1"},
      {"HELLO 0 b f e b s=1 o", "not a version"},
      {"HELLO 1 b f e,e b s=1 o", "not a list"},
      {"HELLO 1 b f e b s o", "not a list of NAME=0|1"},
      {"HELLO 1 b f e b s=2 o", "not a list of NAME=0|1"},
      {"HELLO 1 b f e b s=1", "missing"},
      {"HELLO 1 b f a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q b s=1 o", "not a list"},
      {"ERR bad\x01byte", "not display text"},
      {std::string("ENC com-outer 1\0", 16), "not a count"},
      {std::string(161, 'E'), "over 160"},
  };
  for (const auto& c : cases) {
    const boards::BoardParse p = parse_board_line(c.line);
    EXPECT_FALSE(p.message) << boards::quoted(c.line);
    EXPECT_NE(p.error.find(c.reason), std::string::npos)
        << boards::quoted(c.line) << ": " << p.error;
    // Even for the 161-byte line, the reason must stay short, so the error can quote only a
    // bounded part of the line.
    EXPECT_LT(p.error.size(), 120u) << "the reason quotes a bounded part of the line";
  }
}

TEST(BoardLines, QuoteBytesFromOutsidePrintableAndBounded) {
  EXPECT_EQ(boards::quoted("ENC a 1"), "'ENC a 1'");
  // Bytes outside printable ASCII, the quote and the backslash become lowercase \xNN. The second
  // argument caps the bytes quoted, and "..." then follows the closing quote.
  EXPECT_EQ(boards::quoted(std::string("\x00\xff'\\", 4)), "'\\x00\\xff\\x27\\x5c'");
  EXPECT_EQ(boards::quoted(std::string(50, 'x'), 4), "'xxxx'...");
}

// With a bound of 8, a trailing '\r' does not count toward the bound, but only one is removed. A
// longer line is passed on once, flagged overlong, carrying its first 9 bytes even across chunks,
// and the rest up to the newline is dropped. Text with no newline yet yields nothing.
TEST(LineSplitter, GivesLinesWithinTheBoundAndRefusesLongerOnesWhole) {
  const struct {
    std::vector<std::string> chunks;
    std::vector<std::string> lines;  // "!" before a refused line's first bytes
  } cases[] = {
      {{"ENC a 1\nBTN b 1\n"}, {"ENC a 1", "BTN b 1"}},
      {{"EN", "C a 1", "\r\n"}, {"ENC a 1"}},
      {{"\n\n"}, {"", ""}},
      {{"abcdefgh\n"}, {"abcdefgh"}},    // the bound itself
      {{"abcdefgh\r\n"}, {"abcdefgh"}},  // and its '\r'
      {{"abcdefghi\n", "ok\n"}, {"!abcdefghi", "ok"}},
      {{"abcdefghijkl", "mnop\nok\n"}, {"!abcdefghi", "ok"}},
      {{"abcdefgh\r\r\n"}, {"!abcdefgh\r"}},
      {{"partial"}, {}},
  };
  for (const auto& c : cases) {
    // A fresh splitter for each case keeps a partial line from one case out of the next.
    boards::LineSplitter split(8);
    std::vector<std::string> got;
    for (const std::string& chunk : c.chunks)
      split.feed(chunk, [&](boards::LineSplitter::Piece p) {
        got.push_back((p.overlong ? "!" : "") + p.line);
      });
    EXPECT_EQ(got, c.lines) << c.chunks.front();
  }
}

// A '.' joins the cell before it unless there is none or that cell already has one; then it takes
// its own cell. "122.50" gives 1, 2, 2., 5, 0, which is 5 cells. "8.." gives "8." and ".", which
// is 2. More than 8 cells, or a character such as 'x' or ',', is refused.
TEST(Display, CountsCellsAsTheBoardFillsThem) {
  const struct {
    const char* text;
    int cells;  // -1: the board would refuse it
  } cases[] = {
      {"", 0},
      {"122.50", 5},
      {"   122.50", 8},
      {"12345678", 8},
      {"1.2.3.4.5.6.7.8.", 8},
      {"123456789", -1},
      {"..", 2},
      {"8..", 2},
      {"-_AbCdEF", 8},
      {"x", -1},
      {"122,50", -1},
      {"        .", 8},
      {"12345678.", 8},
      {"12345678..", -1},
      {"         ", -1},
  };
  for (const auto& c : cases) {
    const auto cells = boards::display_cells(c.text);
    // value_or(-1) turns a refused text, which gives an empty optional, into the table's -1.
    EXPECT_EQ(cells.value_or(-1), c.cells) << c.text;
  }
}

// Every line the host builds ends in '\n'. The text before it must fit kMaxHostLine and pass the
// board's own check for lines coming from the host.
TEST(HostLines, AreWhatTheBoardsTableTakesAndFitItsBound) {
  const std::string lines[] = {boards::hello_request(),           boards::display_line("   122.50"),
                               boards::lamp_line("middle", true), boards::lamp_line("outer", false),
                               boards::brightness_line(15),       boards::brightness_line(99),
                               boards::brightness_line(-3)};
  for (const std::string& l : lines) {
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), '\n');
    EXPECT_LE(l.size() - 1, boards::protocol::kMaxHostLine) << l;
    const std::string text = l.substr(0, l.size() - 1);
    const auto c =
        boards::check_line(boards::protocol::kFromHost, text, boards::protocol::kMaxHostLine);
    EXPECT_TRUE(c.line) << text << ": " << c.error;
  }
  // brightness_line clamps its level into 0..15, so 99 becomes 15 and -3 becomes 0.
  EXPECT_EQ(boards::brightness_line(99), "BRT 15\n");
  EXPECT_EQ(boards::brightness_line(-3), "BRT 0\n");
}

}  // namespace
