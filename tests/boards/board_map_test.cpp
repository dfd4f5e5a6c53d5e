// Map files: the shipped one for the default panel, and every mistake a
// builder can make named with its file and line.
#include "boards/board_map.h"

#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "host/core/host.h"

namespace {

// Reads the shipped map from the PANEL_BOARD_MAPS directory and checks it against a table of ten
// inputs, each paired with the action it must name and that action's kind.
TEST(BoardMap, TheShippedMapNamesEveryInputAndOutputOfTheBoard) {
  const boards::BoardMap map = boards::read_board_map(PANEL_BOARD_MAPS "/panel-board.map");
  EXPECT_EQ(map.board, "panel-board");
  const struct {
    const char* input;
    const char* action;
    boards::ActionKind kind;
  } inputs[] = {
      {"com-outer", "com1-whole", boards::ActionKind::kTurn},
      {"com-inner", "com1-fraction", boards::ActionKind::kTurn},
      {"nav-outer", "nav1-whole", boards::ActionKind::kTurn},
      {"nav-inner", "nav1-fraction", boards::ActionKind::kTurn},
      {"com-push", "audio-com1", boards::ActionKind::kPress},
      {"nav-push", "audio-nav1", boards::ActionKind::kPress},
      {"sw1", "battery", boards::ActionKind::kSwitch},
      {"sw2", "alternator", boards::ActionKind::kSwitch},
      {"sw3", "avionics", boards::ActionKind::kSwitch},
      {"sw4", "panel-lights", boards::ActionKind::kSwitch},
  };
  // The count is checked before the lookups, so a map with an extra input fails here even though
  // every lookup below would pass.
  ASSERT_EQ(map.inputs.size(), std::size(inputs));
  for (const auto& i : inputs) {
    // input() gives a pointer that is null for a name the map does not hold, so the ASSERT stops
    // the loop before that pointer is dereferenced.
    const boards::InputMapping* m = map.input(i.input);
    ASSERT_TRUE(m) << i.input;
    EXPECT_STREQ(m->action->name, i.action);
    EXPECT_EQ(m->action->kind, i.kind) << i.input;
  }
  ASSERT_TRUE(map.display);
  EXPECT_STREQ(map.display->name, "COM 1 frequency");
  ASSERT_EQ(map.lamps.size(), 3u);
  EXPECT_STREQ(map.lamps[1].lamp->name, "middle-marker");
  // The map must give these four levels; the next test expects the same four from a map that has
  // no brightness line at all.
  EXPECT_EQ(map.brightness, (std::array<int, 4>{15, 10, 2, 6}));
}

// Section headers, action names and the display variable are written here in mixed case, and the
// parsed map must hold the registry's own spelling ("nav1-whole", "NAV 1 frequency"). With no
// [board] section the board name stays empty, and with no brightness line the default levels stay.
TEST(BoardMap, ReadsNamesInAnyCaseOfTheRegistryAndKeepsDefaults) {
  const boards::BoardMap map = boards::parse_board_map(
      "[Inputs]\nknob = NAV1-WHOLE\n[OUTPUTS]\ndisplay = nav 1 FREQUENCY\n", "m");
  EXPECT_EQ(map.board, "");
  ASSERT_EQ(map.inputs.size(), 1u);
  EXPECT_STREQ(map.inputs[0].action->name, "nav1-whole");
  ASSERT_TRUE(map.display);
  EXPECT_STREQ(map.display->name, "NAV 1 frequency");
  EXPECT_EQ(map.brightness, (std::array<int, 4>{15, 10, 2, 6}));
}

// Each case pairs a text with the start of its error, which begins "file:line:" using the name
// passed to parse_board_map and counting lines from 1. A repeated key is reported at its second
// line, and a key is reported lowercased, so 'Knob_1' appears as 'knob_1'. Brightness is refused
// with three levels, with five, with 16, and with a hex number. The last two cases check only the
// location.
TEST(BoardMap, RefusesMistakesNamingTheFileAndLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[inputs]\nknob = com1-hole\n", "m.map:2: unknown action 'com1-hole'"},
      {"[inputs]\nknob = com1-whole\nknob = nav1-whole\n", "m.map:3: input 'knob' mapped twice"},
      {"[inputs]\nKnob_1 = com1-whole\n", "m.map:2: input 'knob_1' is not"},
      {"[input]\n", "m.map:1: unknown section [input]"},
      {"knob = com1-whole\n", "m.map:1: 'knob' before any section"},
      {"[board]\nname = Panel Board\n", "m.map:2: board name 'Panel Board' is not"},
      {"[board]\nkind = x\n", "m.map:2: unknown key 'kind' in [board]"},
      {"[outputs]\ndisplay = airspeed\n", "m.map:2: display: no variable 'airspeed'"},
      {"[outputs]\ndisplay = COM 1 frequency\ndisplay = NAV 1 frequency\n",
       "m.map:3: display given twice"},
      {"[outputs]\nouter = outer-beacon\n", "m.map:2: unknown lamp 'outer-beacon'"},
      {"[outputs]\nouter = outer-marker\nouter = inner-marker\n",
       "m.map:3: output 'outer' mapped twice"},
      {"[outputs]\nbrightness = 15 10 2\n", "m.map:2: brightness takes four levels"},
      {"[outputs]\nbrightness = 15 10 2 16\n", "m.map:2: brightness takes four levels"},
      {"[outputs]\nbrightness = 15 10 2 6 1\n", "m.map:2: brightness takes four levels"},
      {"[outputs]\nbrightness = 15 10 2 0x6\n", "m.map:2: brightness takes four levels"},
      {"[inputs]\nthis line\n", "m.map:2:"},
      {"[inputs\n", "m.map:1:"},
  };
  for (const auto& c : cases) {
    try {
      boards::parse_board_map(c.text, "m.map");
      ADD_FAILURE() << "took " << c.text;
    } catch (const host::HostError& e) {
      // rfind(prefix, 0) == 0 holds only when the message starts with the expected text, so extra
      // detail after it is allowed.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

// A path that does not exist, a device and a directory must each throw a HostError whose message
// contains the path.
TEST(BoardMap, ReadsNoFileThatIsNotOne) {
  for (const char* path : {"/nonexistent/panel-board.map", "/dev/zero", "/tmp"}) {
    try {
      boards::read_board_map(path);
      ADD_FAILURE() << path;
    } catch (const host::HostError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

using test_support::cli;
using test_support::CliRun;

// Each action and lamp must appear after two spaces and before one more space, which keeps a name
// from matching as part of a longer name.
TEST(BoardCommand, ListsEveryNameAMapFileTakes) {
  const CliRun r = cli({"board", "--actions"});
  ASSERT_EQ(r.code, 0) << r.err;
  for (const boards::Action& a : boards::actions())
    EXPECT_NE(r.out.find(std::string("  ") + a.name + " "), std::string::npos) << a.name;
  for (const boards::Lamp& l : boards::lamps())
    EXPECT_NE(r.out.find(std::string("  ") + l.name + " "), std::string::npos) << l.name;
  EXPECT_NE(r.out.find("  COM 1 frequency (MHz)"), std::string::npos);
}

// The explicit path and "default" must both load a map with the shipped counts checked in the
// first test.
TEST(BoardCommand, ChecksMapFilesAndNamesWhatIsWrong) {
  for (const char* map : {PANEL_BOARD_MAPS "/panel-board.map", "default"}) {
    const CliRun ok = cli({"board", "--check", map});
    ASSERT_EQ(ok.code, 0) << ok.err;
    EXPECT_NE(ok.out.find("10 inputs, 3 lamps, display: COM 1 frequency"), std::string::npos)
        << ok.out;
  }
  // Each bad command line must exit nonzero and name the offending part on stderr. A bare "board"
  // must point to --actions. With --gauges set, the default map is looked up in a firmware
  // directory beside the gauges directory, so that path is the one named.
  const struct {
    std::vector<std::string> args;
    const char* named;
  } bad[] = {
      {{"board"}, "--actions"},
      {{"board", "--check", "no-such.map"}, "no-such.map"},
      {{"board", "--check"}, "--check"},
      {{"board", "--check", "default", "--gauges", "/nonexistent/gauges"},
       "/nonexistent/firmware/panel-board.map"},
  };
  for (const auto& c : bad) {
    const CliRun r = cli(c.args);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
  }
}

}  // namespace
