// The shipped firmware on the emulated ATmega328P, by simulated cycles: its
// hello, encoders turned with real quadrature edges and contact bounce,
// buttons and switches, the MAX7219's registers and the lamps as the host's
// lines set them, and every line it is given answered, never a hang.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "boards/protocol.h"
#include "simulated_board.h"

namespace {

using namespace board_test;
using namespace board_test::wiring;

// Every line the board sent, parsed by the host's table: a line the table
// refuses fails the test.
std::vector<boards::BoardMessage> messages(SimulatedBoard& b) {
  std::vector<boards::BoardMessage> out;
  for (const std::string& line : b.take_lines()) {
    boards::BoardParse p = boards::parse_board_line(line);
    EXPECT_TRUE(p.message) << boards::quoted(line) << ": " << p.error;
    if (p.message) out.push_back(std::move(*p.message));
  }
  return out;
}

class Firmware : public ::testing::Test {
 protected:
  SimulatedBoard board;

  // Boots to its hello and takes it.
  boards::Hello boot() {
    board.run_ms(30);
    const auto m = messages(board);
    EXPECT_EQ(m.size(), 1u);
    const auto* h = m.empty() ? nullptr : std::get_if<boards::Hello>(&m.front());
    EXPECT_TRUE(h);
    return h ? *h : boards::Hello{};
  }
  // The detents of every ENC line of one encoder, in order.
  std::vector<int> counts(const std::vector<boards::BoardMessage>& m, const std::string& name) {
    std::vector<int> out;
    for (const auto& msg : m)
      if (auto* t = std::get_if<boards::Turned>(&msg); t && t->encoder == name)
        out.push_back(t->detents);
    return out;
  }
  std::string ask(const std::string& line) {
    board.send(line);
    // 500000 baud: 0.02 ms a byte, then time to answer.
    board.run_ms(20 + 0.1 * static_cast<double>(line.size()));
    return board.take_output();
  }
};

TEST_F(Firmware, HelloNamesTheBoardItsInputsOutputsAndEverySwitchAsItStands) {
  board.set_closed(kSwitch1, true);
  board.set_adc_closed(kSwitch4Adc, true);
  const boards::Hello h = boot();
  EXPECT_EQ(h.switches, (std::vector<std::pair<std::string, bool>>{
                            {"sw1", true}, {"sw2", false}, {"sw3", false}, {"sw4", true}}));
  EXPECT_EQ(h, (boards::Hello{boards::protocol::kVersion,
                              "panel-board",
                              "1.0.0",
                              {"com-outer", "com-inner", "nav-outer", "nav-inner"},
                              {"com-push", "nav-push"},
                              {{"sw1", true}, {"sw2", false}, {"sw3", false}, {"sw4", true}},
                              {"display", "outer", "middle", "inner", "brightness"}}));
  EXPECT_TRUE(board.display_on());
  EXPECT_EQ(board.display_text(), "--------") << "dashes until the host writes";
}

struct Turn {
  const char* name;
  Pin a, b;
  int detents;
  double edge_ms;  // between the four edges of a detent
  int bounces;     // chatter on every edge
  int counted;     // the detents the host is told, with acceleration
};

// Acceleration: on an inner knob a detent within 40 ms of the one before in
// the same direction counts 4; the outer knobs always count 1.
TEST_F(Firmware, EncodersCountEveryDetentOnceInItsDirectionSlowFastAndBouncing) {
  boot();
  const Turn turns[] = {
      {"com-outer", kComOuterA, kComOuterB, 5, 20, 0, 5},
      {"com-outer", kComOuterA, kComOuterB, -5, 20, 3, -5},
      {"com-outer", kComOuterA, kComOuterB, 30, 0.5, 2, 30},  // 400 detents a second
      {"com-outer", kComOuterA, kComOuterB, -30, 0.5, 2, -30},
      {"nav-outer", kNavOuterA, kNavOuterB, 7, 3, 3, 7},
      {"nav-outer", kNavOuterA, kNavOuterB, -7, 3, 3, -7},
      {"com-inner", kComInnerA, kComInnerB, 3, 15, 2, 3},  // 60 ms a detent: slow
      {"com-inner", kComInnerA, kComInnerB, -3, 15, 2, -3},
      {"com-inner", kComInnerA, kComInnerB, 6, 2, 2, 1 + 5 * 4},  // 8 ms a detent: fast
      {"nav-inner", kNavInnerA, kNavInnerB, -6, 2, 2, -(1 + 5 * 4)},
      {"nav-inner", kNavInnerA, kNavInnerB, 10, 0.5, 1, 1 + 9 * 4},
      {"nav-inner", kNavInnerA, kNavInnerB, 2, 30, 0, 2},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(std::string(t.name) + " " + std::to_string(t.detents) + " at " +
                 std::to_string(t.edge_ms) + " ms");
    board.run_ms(100);  // apart from the turn before: no acceleration across turns
    messages(board);
    board.turn(t.a, t.b, t.detents, t.edge_ms, t.bounces);
    board.run_ms(10);
    const auto m = messages(board);
    const std::vector<int> c = counts(m, t.name);
    EXPECT_EQ(c.size(), m.size()) << "no other input moved";
    int sum = 0;
    for (int n : c) {
      EXPECT_EQ(n > 0, t.detents > 0) << "never backwards";
      sum += n;
    }
    EXPECT_EQ(sum, t.counted);
  }
}

TEST_F(Firmware, AHalfDetentAndItsReturnCountNothing) {
  boot();
  // A falls and B falls (half way), then back the same way.
  board.set_closed(kComOuterA, true);
  board.run_ms(2);
  board.set_closed(kComOuterB, true);
  board.run_ms(2);
  board.set_closed(kComOuterB, false);
  board.run_ms(2);
  board.set_closed(kComOuterA, false);
  board.run_ms(20);
  EXPECT_TRUE(messages(board).empty());
}

TEST_F(Firmware, ButtonsAndSwitchesAreSentOnceSettledAndChatterIsNot) {
  boot();
  const struct {
    const char* line;  // what the board says after the input settles
    Pin pin;
    int adc;  // -1: a digital pin
  } inputs[] = {
      {"BTN com-push", kComPush, -1}, {"BTN nav-push", kNavPush, -1}, {"SW sw1", kSwitch1, -1},
      {"SW sw2", kSwitch2, -1},       {"SW sw3", {}, kSwitch3Adc},    {"SW sw4", {}, kSwitch4Adc},
  };
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.line);
    const auto set = [&](bool closed) {
      if (in.adc >= 0)
        board.set_adc_closed(in.adc, closed);
      else
        board.set_closed(in.pin, closed);
    };
    // Chatter of 1 ms pulses is no press.
    for (int i = 0; i < 3; ++i) {
      set(true);
      board.run_ms(1);
      set(false);
      board.run_ms(1);
    }
    board.run_ms(20);
    EXPECT_EQ(board.take_output(), "");
    set(true);
    board.run_ms(20);
    EXPECT_EQ(board.take_output(), std::string(in.line) + " 1\n");
    set(false);
    board.run_ms(20);
    EXPECT_EQ(board.take_output(), std::string(in.line) + " 0\n");
  }
}

TEST_F(Firmware, HostLinesSetTheDisplayRegistersLampsAndBrightness) {
  boot();
  const struct {
    const char* line;
    const char* display;  // the eight cells after it
  } texts[] = {
      {"DSP    122.50\n", "   122.50"},
      {"DSP 12345678\n", "12345678"},
      {"DSP 1.2.3.4.5.6.7.8.\n", "1.2.3.4.5.6.7.8."},
      {"DSP -_AbCdEF\n", "-_AbCdEF"},
      {"DSP HELLo\r\n", "HELLo   "},
      {"DSP\n", "        "},
  };
  for (const auto& t : texts) {
    EXPECT_EQ(ask(t.line), "") << t.line;
    EXPECT_EQ(board.display_text(), t.display) << t.line;
  }
  // The registers themselves for one text: digit 8 is the leftmost cell.
  ask("DSP 0.1\n");
  EXPECT_EQ(board.digits(), (std::array<std::uint8_t, 8>{0xFE, 0x30, 0, 0, 0, 0, 0, 0}));

  for (int level : {0, 7, 15}) {
    ask("BRT " + std::to_string(level) + "\n");
    EXPECT_EQ(board.intensity(), level);
  }
  const struct {
    const char* name;
    Pin pin;
  } lamps[] = {{"outer", kLampOuter}, {"middle", kLampMiddle}, {"inner", kLampInner}};
  for (const auto& l : lamps) {
    EXPECT_FALSE(board.output_high(l.pin)) << l.name;
    ask(std::string("LED ") + l.name + " 1\n");
    for (const auto& other : lamps)
      EXPECT_EQ(board.output_high(other.pin), &other == &l) << l.name << " lit, " << other.name;
    ask(std::string("LED ") + l.name + " 0\n");
    EXPECT_FALSE(board.output_high(l.pin));
  }
}

TEST_F(Firmware, EveryBadLineIsAnsweredAndChangesNothing) {
  boot();
  ask("DSP 1234\nBRT 9\n");
  const struct {
    std::string line;
    const char* answer;
  } cases[] = {
      {"NOPE\n", "ERR unknown\n"},
      {"HELLO again\n", "ERR unknown\n"},
      {"dsp 1\n", "ERR unknown\n"},
      {"DSP 123456789\n", "ERR bad-text\n"},
      {"DSP 12x\n", "ERR bad-text\n"},
      {"BRT 16\n", "ERR bad-level\n"},
      {"BRT\n", "ERR bad-level\n"},
      {"BRT 1 2\n", "ERR bad-level\n"},
      {"BRT 007\n", "ERR bad-level\n"},
      {"LED left 1\n", "ERR bad-lamp\n"},
      {"LED outer 2\n", "ERR bad-lamp\n"},
      {"LED outer\n", "ERR bad-lamp\n"},
      {std::string(60, 'A') + "\n", "ERR too-long\n"},
      {std::string(1000, 'D') + "\n", "ERR too-long\n"},
      {std::string("DSP \x01\x02\xff") + "\n", "ERR bad-byte\n"},
      {std::string("DSP 1\0"
                   "2\n",
                   8),
       "ERR bad-byte\n"},
      {"\n", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ask(c.line), c.answer) << boards::quoted(c.line);
    EXPECT_EQ(board.display_text(), "1234    ");
    EXPECT_EQ(board.intensity(), 9);
  }
  // Still itself: it answers a hello and counts a detent.
  EXPECT_EQ(ask("HELLO\n").rfind("HELLO 1 panel-board", 0), 0u);
  board.turn(kComOuterA, kComOuterB, 1, 5);
  board.run_ms(5);
  EXPECT_EQ(board.take_output(), "ENC com-outer 1\n");
}

TEST_F(Firmware, AFloodOfGarbageNeitherHangsItNorLosesADetent) {
  boot();
  std::string flood;
  for (int i = 0; i < 2000; ++i) flood += static_cast<char>((i * 7919) % 251 + 1);
  board.send(flood);
  board.turn(kNavOuterA, kNavOuterB, 4, 5);
  board.run_ms(200);
  int sum = 0;
  for (const std::string& line : board.take_lines()) {
    const boards::BoardParse p = boards::parse_board_line(line);
    ASSERT_TRUE(p.message) << boards::quoted(line);
    if (auto* t = std::get_if<boards::Turned>(&*p.message)) sum += t->detents;
  }
  EXPECT_EQ(sum, 4);
  // The flood may end inside a line: a new line after it is taken.
  board.send("\nHELLO\n");
  board.run_ms(30);
  bool hello = false;
  for (const std::string& line : board.take_lines())
    hello = hello || line.rfind("HELLO 1 panel-board ", 0) == 0;
  EXPECT_TRUE(hello);
}

}  // namespace
