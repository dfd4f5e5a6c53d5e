// Edit messages: every kind parsed, and each bad one refused with an error
// that names its fault.
#include "editor/edit_protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace live;
using namespace editor;

// Window 0 is 800 by 400 design units with 3 gauges, and window 1012 is 380 by 200 with 1 gauge.
// The two named gauges are the only ones an add can place.
const EditRules kRules{
    .windows = {{.ident = 0, .width = 800, .height = 400, .gauges = 3},
                {.ident = 1012, .width = 380, .height = 200, .gauges = 1}},
    .gauges = {{"FlightInstruments", "Asi"}, {"EngineSwitches", "Engine primer"}},
};

TEST(EditProtocol, ParsesEveryKindOfEdit) {
  // On a refusal, the test fails with the parser's error; std::get on the returned variant then
  // checks the edit's kind.
  auto edit = [](const char* text) {
    const ParsedEdit p = parse_edit(text, kRules);
    EXPECT_TRUE(p.ok) << text << ": " << p.error;
    return p.edit;
  };
  // 379 and 199 are the last units inside window 1012's 380 by 200.
  const auto move = std::get<MoveGaugeEdit>(edit("edit move 1012 0 379 199"));
  EXPECT_EQ(move.ident, 1012u);
  EXPECT_EQ(move.x, 379);
  EXPECT_EQ(move.y, 199);
  // A width of 800 equals window 0's width and is accepted; 381 on window 1012 is refused below.
  const auto resize = std::get<ResizeGaugeEdit>(edit("edit resize 0 2 800 1"));
  EXPECT_EQ(resize.index, 2u);
  EXPECT_EQ(resize.width, 800);
  // The gauge is written MODULE!GAUGE and split at the '!', and its gauge name may hold a space.
  const auto add = std::get<AddGaugeEdit>(edit("edit add 0 5 6 EngineSwitches!Engine primer"));
  EXPECT_EQ(add.gauge.module, "EngineSwitches");
  EXPECT_EQ(add.gauge.gauge, "Engine primer");
  EXPECT_EQ(add.x, 5);
  EXPECT_EQ(std::get<RemoveGaugeEdit>(edit("edit remove 0 1")).index, 1u);
  // The title is the rest of the message with its outer spaces trimmed and its inner double space
  // kept.
  const auto window = std::get<AddWindowEdit>(edit("edit window-add 77 300 150 Fuel  selector "));
  EXPECT_EQ(window.ident, 77u);
  EXPECT_EQ(window.title, "Fuel  selector");
  EXPECT_EQ(std::get<WindowSizeEdit>(edit("edit window-size 1012 4096 1")).width, 4096);
  EXPECT_TRUE(std::get<WindowVisibleEdit>(edit("edit window-visible 1012 1")).visible);
  EXPECT_EQ(std::get<WindowPositionEdit>(edit("edit window-position 0 8")).position, 8);
  // window-background takes either three colour numbers or one file name, and "none" gives an
  // empty file.
  EXPECT_EQ(std::get<WindowBackgroundEdit>(edit("edit window-background 0 1 2 255")).blue, 255);
  EXPECT_EQ(std::get<WindowBitmapEdit>(edit("edit window-background 0 Wall_2-b.BMP")).file,
            "Wall_2-b.BMP");
  EXPECT_EQ(std::get<WindowBitmapEdit>(edit("edit window-background 0 none")).file, "");
  EXPECT_TRUE(std::holds_alternative<UndoEdit>(edit("edit undo")));
  EXPECT_TRUE(std::holds_alternative<RedoEdit>(edit("edit redo")));
  EXPECT_TRUE(std::holds_alternative<SaveEdit>(edit("edit save")));
}

// The refusals cover 1.5, nan and 1e3, none a whole number of design units. The ident 4294967296
// is 2^32, one past the largest 32-bit value. A ';' or '//' in a title cannot be held. A
// 65-character title is longer than allowed, and a 200-character message is too long. A trailing
// tab is not printable ASCII.
TEST(EditProtocol, RefusesBadEditsNamingTheFault) {
  const struct {
    std::string text;
    const char* error_part;
  } cases[] = {
      {"edit move 5 0 1 1", "unknown window '5'"},
      {"edit move 0 3 1 1", "has no gauge '3'"},
      {"edit move 0 -1 1 1", "has no gauge '-1'"},
      {"edit move 0 0 800 10", "outside window 0"},
      {"edit move 0 0 -1 10", "outside window 0"},
      {"edit move 0 0 1.5 10", "whole design units"},
      {"edit move 0 0 nan 10", "whole design units"},
      {"edit move 0 0 1e3 10", "whole design units"},
      {"edit move 0 0 1", "expected 'edit move"},
      {"edit resize 0 0 0 10", "out of range"},
      {"edit resize 1012 0 381 10", "out of range"},
      {"edit resize 0 0 99999999999999999999 10", "whole design units"},
      {"edit add 0 1 1 FlightInstruments!Nope", "no loaded module has a gauge"},
      {"edit add 0 1 1", "expected 'edit add"},
      {"edit add 0 900 1 FlightInstruments!Asi", "outside window 0"},
      {"edit remove 1012 1", "has no gauge '1'"},
      {"edit window-add 1012 10 10 Radio", "already there"},
      {"edit window-add 4294967296 10 10 Big", "bad window ident"},
      {"edit window-add 9 0 10 Empty", "out of range"},
      {"edit window-add 9 10 10 A ; comment", "cannot hold"},
      {"edit window-add 9 10 10 A // comment", "cannot hold"},
      {"edit window-add 9 10 10 " + std::string(65, 't'), "longer than"},
      {"edit window-size 0 4097 10", "out of range"},
      {"edit window-visible 0 2", "visible must be 0 or 1"},
      {"edit window-position 0 9", "position must be 0 to 8"},
      {"edit window-background 0 1 2 256", "0 to 255"},
      {"edit window-background 0 1 2",
       "expected 'edit window-background IDENT R G B' or 'edit window-background IDENT "
       "FILE.bmp|none'"},
      {"edit window-background 0 ../wall.bmp", "FILE.bmp of the panel folder"},
      {"edit window-background 0 sub/wall.bmp", "FILE.bmp of the panel folder"},
      {"edit window-background 0 .bmp", "FILE.bmp of the panel folder"},
      {"edit window-background 0 wall.png", "FILE.bmp of the panel folder"},
      {"edit window-background 0 " + std::string(61, 'w') + ".bmp", "FILE.bmp of the panel folder"},
      {"edit undo now", "expected 'edit undo'"},
      {"edit fly", "unknown edit 'fly'"},
      {"edit", "expected 'edit WHAT"},
      {"edit move 0 0 1 1\t", "printable ASCII"},
      {"edit window-add 9 10 10 " + std::string(200, 't'), "too long"},
  };
  // Every row must be refused, and its error must contain the row's part.
  for (const auto& c : cases) {
    const ParsedEdit p = parse_edit(c.text, kRules);
    EXPECT_FALSE(p.ok) << c.text;
    EXPECT_NE(p.error.find(c.error_part), std::string::npos) << c.text << " -> " << p.error;
  }
}

}  // namespace
