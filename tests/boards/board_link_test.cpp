// The shipped firmware on the emulated chip, its UART joined to a
// pseudo-terminal that the host's own serial code opens by a path, as it
// opens /dev/ttyACM0, and the default panel behind it: knobs, buttons and
// switches become the panel's commands, the display, lamps and brightness
// follow the panel, and a board that goes away, comes back or floods is
// handled.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "boards/actions.h"
#include "boards/board.h"
#include "boards/live_board.h"
#include "cli/cli.h"
#include "frame/sim_vars.h"
#include "host/core/host.h"
#include "host/core/variables.h"
#include "host/panel/panel.h"
#include "live/live_panel.h"
#include "simulated_board.h"
#include "test_folder.h"

namespace {

using namespace board_test;
using namespace board_test::wiring;
namespace var = gauge::var;

class BoardLink : public ::testing::Test {
 protected:
  host::Host host;
  host::Panel panel{host, host::panel_config_named("default")};
  test_support::TestFolder folder{"board_link"};
  std::string port = (folder.path() / "ttyACM0").string();
  SimulatedBoard chip;
  boost::asio::io_context io;
  std::vector<std::string> log;
  std::unique_ptr<boards::Board> board;
  int master = -1;                                 // the board's end of the pty, while plugged in
  std::uint64_t lines_base = 0, written_base = 0;  // the board's counts at the last plug

  void SetUp() override {
    host.sim().set_code(var::kCom1Active, 0x2250);
    host.sim().set(var::kMasterBattery, 0);
    host.sim().set(var::kMasterAlternator, 0);
    host.sim().set(var::kAvionicsMaster, 0);
    host.sim().set(var::kPanelLights, 0);
  }

  // A new pseudo-terminal at the port's path (a link, replaced at once, as a
  // device node comes back), its board end joined to the chip.
  void plug() {
    int slave = -1;
    termios raw{};
    ::cfmakeraw(&raw);
    ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
    const std::string name = ::ttyname(slave);
    ::close(slave);
    const std::string link = port + ".new";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(name, link);
    std::filesystem::rename(link, port);
    lines_base = board ? board->lines() : 0;
    written_base = board ? board->written() : 0;
    chip.attach_pty(master);
  }
  void unplug() {
    chip.unplug();
    master = -1;
    std::filesystem::remove(port);
  }

  void start() {
    board = std::make_unique<boards::Board>(
        io, port, boards::read_board_map(PANEL_BOARD_MAPS "/panel-board.map"), panel,
        [this](const std::string& line) { log.push_back(line); },
        boards::SerialLink::Options{.retry = std::chrono::milliseconds(5)});
    board->start();
  }

  // Whether every line the chip wrote into the pty was taken by the board,
  // and every byte the board wrote reached the chip.
  bool caught_up() const {
    return board->lines() - lines_base >= chip.lines_to_host() &&
           chip.bytes_from_host() >= board->written() - written_base;
  }
  // The kernel passes bytes between the pty's ends in its own time: the io
  // runs, in real time and boundedly, until both sides have what the other
  // wrote (the chip stands still meanwhile).
  void settle(std::vector<host::PanelCommand>& commands) {
    for (int i = 0; i < 3000; ++i) {
      chip.exchange();
      io.poll();
      board->poll(commands);
      if (caught_up()) return;
      io.run_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the pty did not pass the bytes on";
  }
  // Simulated time for the chip, the host's io in between, then the board's
  // commands run through the panel.
  std::vector<host::PanelCommand> step(double ms) {
    for (double t = 0; t < ms; t += 1) {
      chip.run_ms(1);
      io.poll();
    }
    std::vector<host::PanelCommand> commands;
    settle(commands);
    for (const host::PanelCommand& c : commands) panel.run(c);
    return commands;
  }
  // What a frame leaves, shown on the board and carried to the chip, and
  // taken by its UART (500000 baud: 0.02 ms a byte).
  void show() {
    board->show(panel);
    std::vector<host::PanelCommand> none;
    settle(none);
    step(5 + 0.1 * static_cast<double>(chip.pending_input()));
  }
  // Until the board's hello was taken: the host's port opens by its own
  // retry timer, so the loop gives the io real time, boundedly.
  void connect() {
    for (int i = 0; i < 3000 && !board->hello(); ++i) {
      chip.run_ms(1);
      io.run_for(std::chrono::milliseconds(1));
      std::vector<host::PanelCommand> commands;
      board->poll(commands);
      for (const host::PanelCommand& c : commands) panel.run(c);
    }
    ASSERT_TRUE(board->hello()) << "no hello from the board";
    step(1);
  }
  std::string com1() {
    const host::Variable* v = host::variable(var::kCom1Active);
    return boards::shown_value(host.sim(), *v);
  }
};

TEST_F(BoardLink, AtConnectThePanelFollowsTheSwitchesAndTheBoardShowsCom1AsTheRadio) {
  chip.set_closed(kSwitch1, true);         // battery on
  chip.set_adc_closed(kSwitch4Adc, true);  // panel lights on
  plug();
  start();
  connect();
  EXPECT_EQ(board->hello()->board, "panel-board");
  EXPECT_EQ(host.sim().get(var::kMasterBattery), 1);
  EXPECT_EQ(host.sim().get(var::kMasterAlternator), 0);
  EXPECT_EQ(host.sim().get(var::kAvionicsMaster), 0);
  EXPECT_EQ(host.sim().get(var::kPanelLights), 1);
  show();
  EXPECT_EQ(com1(), "122.50");
  EXPECT_EQ(chip.display_text(), "   122.50");
  EXPECT_EQ(chip.intensity(), 15) << "by day";
}

TEST_F(BoardLink, EachDetentStepsCom1OnceEitherWayAndTheDisplayFollows) {
  plug();
  start();
  connect();
  const struct {
    const char* what;
    Pin a, b;
    int detents;
    double edge_ms;
    const char* com1;  // after the turn
  } turns[] = {
      {"whole up", kComOuterA, kComOuterB, 3, 10, "125.50"},
      {"whole down", kComOuterA, kComOuterB, -4, 10, "121.50"},
      {"fraction up", kComInnerA, kComInnerB, 2, 15, "121.55"},
      {"fraction down", kComInnerA, kComInnerB, -3, 15, "121.47"},
      {"fraction fast: 1 + 2 x 4 channels", kComInnerA, kComInnerB, 3, 1, "121.70"},
      {"whole fast, bouncing: no acceleration, the band wraps", kComOuterA, kComOuterB, -5, 1,
       "134.70"},
  };
  for (const auto& t : turns) {
    SCOPED_TRACE(t.what);
    step(100);
    chip.turn(t.a, t.b, t.detents, t.edge_ms, 2);
    step(10);
    EXPECT_EQ(com1(), t.com1);
    show();
    EXPECT_EQ(chip.display_text(), std::string(8 - 5, ' ') + t.com1);
  }
}

TEST_F(BoardLink, ButtonsPressAndReleaseSwitchesFollowAfterConnect) {
  plug();
  start();
  connect();
  const double nav1_audio = host.sim().get(var::kAudioNav1);
  chip.set_closed(kNavPush, true);
  const auto pressed = step(20);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<host::PressGaugeCommand>(pressed[0]));
  EXPECT_NE(host.sim().get(var::kAudioNav1), nav1_audio) << "NAV 1 audio toggled";
  chip.set_closed(kNavPush, false);
  const auto released = step(20);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<host::ReleaseCommand>(released[0]));

  const struct {
    const char* what;
    Pin pin;
    int adc;
    std::uint32_t token;
  } switches[] = {{"alternator", kSwitch2, -1, var::kMasterAlternator},
                  {"avionics", {}, kSwitch3Adc, var::kAvionicsMaster}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.what);
    for (bool on : {true, false, true}) {
      if (s.adc >= 0)
        chip.set_adc_closed(s.adc, on);
      else
        chip.set_closed(s.pin, on);
      step(30);
      EXPECT_EQ(host.sim().get(s.token), on ? 1 : 0);
    }
  }
}

TEST_F(BoardLink, LampsFollowTheMarkerBeaconAndBrightnessTheLight) {
  plug();
  start();
  connect();
  const struct {
    double marker;
    bool outer, middle, inner;
  } markers[] = {{0, false, false, false},
                 {1, true, false, false},
                 {2, false, true, false},
                 {3, false, false, true},
                 {0, false, false, false}};
  for (const auto& m : markers) {
    host.sim().set(var::kMarkerBeacon, m.marker);
    show();
    EXPECT_EQ(chip.output_high(kLampOuter), m.outer) << m.marker;
    EXPECT_EQ(chip.output_high(kLampMiddle), m.middle) << m.marker;
    EXPECT_EQ(chip.output_high(kLampInner), m.inner) << m.marker;
  }
  const struct {
    render::LightLevel light;
    double panel_lights;
    int intensity;  // the shipped map's levels
  } lights[] = {{render::LightLevel::kDay, 0, 15},
                {render::LightLevel::kDusk, 0, 10},
                {render::LightLevel::kNight, 0, 2},
                {render::LightLevel::kNight, 1, 6},
                {render::LightLevel::kDay, 1, 15}};
  for (const auto& l : lights) {
    panel.set_light(l.light);
    host.sim().set(var::kPanelLights, l.panel_lights);
    show();
    EXPECT_EQ(chip.intensity(), l.intensity);
  }
}

TEST_F(BoardLink, ABoardUnpluggedAndPluggedBackIsFoundAndResynchronised) {
  plug();
  start();
  connect();
  show();
  ASSERT_EQ(chip.display_text(), "   122.50");
  unplug();
  for (int i = 0; i < 200 && board->hello(); ++i) step(1);
  EXPECT_FALSE(board->hello()) << "the board is seen gone";
  // Meanwhile the switch moves and the display forgets (a board that was reset).
  chip.set_adc_closed(kSwitch3Adc, true);
  chip.send("DSP 0\n");
  chip.run_ms(20);
  ASSERT_EQ(chip.display_text(), "0       ");
  plug();
  connect();
  EXPECT_EQ(host.sim().get(var::kAvionicsMaster), 1) << "the switch as it is now";
  show();
  EXPECT_EQ(chip.display_text(), "   122.50") << "everything written again";
  chip.turn(kComOuterA, kComOuterB, 1, 5);
  step(10);
  EXPECT_EQ(com1(), "123.50");
}

TEST_F(BoardLink, AGarbageFloodIsRefusedWithABoundedLogAndChangesNothing) {
  plug();
  start();
  connect();
  log.clear();
  const std::uint32_t code = host.sim().get_code(var::kCom1Active);
  // Bytes as if the board sent them: overlong lines, binary, lines the
  // table refuses, lines for inputs the map does not have.
  std::string flood;
  for (int i = 0; i < 300; ++i) {
    flood += std::string(200 + i % 50, static_cast<char>('A' + i % 26)) + "\n";
    flood += "ENC com-outer 0\nENC com-outer x\nBTN nope 1\nSW sw1 7\nENC unknown 5\n";
    for (int j = 0; j < 40; ++j) flood += static_cast<char>((i * 31 + j * 17) % 256);
    flood += "\n";
  }
  // The board's count of lines then takes these too.
  lines_base -= static_cast<std::uint64_t>(std::count(flood.begin(), flood.end(), '\n'));
  std::size_t sent = 0;
  for (int i = 0; i < 5000 && sent < flood.size(); ++i) {
    const ssize_t n = ::write(master, flood.data() + sent, flood.size() - sent);
    if (n > 0) sent += static_cast<std::size_t>(n);
    step(1);
  }
  ASSERT_EQ(sent, flood.size());
  step(10);
  EXPECT_EQ(host.sim().get_code(var::kCom1Active), code) << "nothing acted on";
  EXPECT_GT(board->refusals(), 900u);
  EXPECT_LE(log.size(), 12u) << "the log says the first few and counts the rest";
  ASSERT_TRUE(board->hello()) << "still connected";
  chip.turn(kComOuterA, kComOuterB, 1, 5);
  step(10);
  EXPECT_EQ(host.sim().get_code(var::kCom1Active), 0x2350u) << "and still takes a detent";
}

}  // namespace

namespace {

// A board's lines written straight into the pty, without the chip: what the
// host makes of hellos and inputs that do not fit its map.
class BoardLines : public ::testing::Test {
 protected:
  host::Host host;
  host::Panel panel{host, host::panel_config_named("default")};
  test_support::TestFolder folder{"board_lines"};
  std::string port = (folder.path() / "ttyUSB0").string();
  boost::asio::io_context io;
  std::vector<std::string> log;
  int master = -1;
  std::unique_ptr<boards::Board> board;

  void SetUp() override {
    int slave = -1;
    termios raw{};
    ::cfmakeraw(&raw);
    ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
    std::filesystem::create_symlink(::ttyname(slave), port);
    ::close(slave);
    board = std::make_unique<boards::Board>(
        io, port,
        boards::parse_board_map(R"([board]
name = panel-board
[inputs]
com-outer = com1-whole
knob = battery
sw1 = com1-whole
)",
                                "test.map"),
        panel, [this](const std::string& line) { log.push_back(line); });
    board->start();
  }
  void TearDown() override { ::close(master); }

  std::vector<host::PanelCommand> say(const std::string& lines) {
    EXPECT_EQ(::write(master, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // The kernel passes them on to the host's end in its own time: the io
    // runs until the board has taken every line, boundedly.
    const auto count = static_cast<std::uint64_t>(std::count(lines.begin(), lines.end(), '\n'));
    const std::uint64_t until = board->lines() + count;
    std::vector<host::PanelCommand> commands;
    for (int i = 0; i < 2000 && board->lines() < until; ++i) {
      io.run_for(std::chrono::milliseconds(1));
      board->poll(commands);
    }
    EXPECT_EQ(board->lines(), until);
    return commands;
  }
  bool logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BoardLines, AHelloTheMapDoesNotFitIsRefusedAndInputsOfTheWrongKindAreNotActedOn) {
  const struct {
    const char* lines;
    bool hello;            // taken
    std::size_t commands;  // made of all the lines
    const char* logged;    // part of a log line
  } cases[] = {
      {"ENC com-outer 1\n", false, 0, "before the board's hello"},
      {"HELLO 2 panel-board 9 com-outer knob sw1=0 o\nENC com-outer 1\n", false, 0,
       "protocol 2, not 1"},
      {"HELLO 1 other-board 9 com-outer knob sw1=0 o\nENC com-outer 1\n", false, 0,
       "'other-board' is not the 'panel-board'"},
      {"HELLO 1 panel-board 9 com-outer,knob b sw1=0 o\nENC com-outer 2\n", true, 4,
       "test.map:6: 'sw1' is a switch on the board, and 'com1-whole' an action for an encoder"},
      {"ENC knob 1\n", true, 0,
       "test.map:5: 'knob' is an encoder on the board, and 'battery' an action for a switch"},
      {"HELLO 1 panel-board 9 com-outer b sw1=1 o\n", true, 0,
       "test.map:5: the board has no input 'knob'"},
      {"ENC unmapped 3\nBTN b 1\nBTN b 0\n", true, 0, ""},  // inputs the map leaves free
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    log.clear();
    const auto commands = say(c.lines);
    EXPECT_EQ(board->hello().has_value(), c.hello);
    EXPECT_EQ(commands.size(), c.commands);
    if (*c.logged) {
      EXPECT_TRUE(logged(c.logged)) << (log.empty() ? "" : log.back());
    }
  }
}

}  // namespace

namespace {

TEST_F(BoardLines, AFloodOfValidLinesMakesABoundedNumberOfCommandsAndABoundedLog) {
  say("HELLO 1 panel-board 9 com-outer,knob b sw1=0 o\n");
  log.clear();
  std::string flood;
  for (int i = 0; i < 100; ++i)
    flood += "ENC com-outer 99\nHELLO 1 panel-board 9 com-outer,knob b sw1=0 o\n";
  ASSERT_EQ(::write(master, flood.data(), flood.size()), static_cast<ssize_t>(flood.size()));
  // Every line read before the board is polled once.
  const std::uint64_t until = board->lines() + 200;
  for (int i = 0; i < 2000 && board->lines() < until; ++i) io.run_for(std::chrono::milliseconds(1));
  ASSERT_EQ(board->lines(), until);
  std::vector<host::PanelCommand> commands;
  board->poll(commands);
  EXPECT_GE(commands.size(), boards::Board::kMaxCommandsPerPoll);
  EXPECT_LT(commands.size(), boards::Board::kMaxCommandsPerPoll + 2 * 99);
  EXPECT_GT(board->refusals(), 150u);
  EXPECT_LE(log.size(), 12u);
}

}  // namespace

namespace {

// Every action names a control that is there on the default panel: its
// points fall in a mouse area of its gauge, and a switch's click moves the
// variable that says where the switch is.
TEST(BoardActions, EveryActionHitsItsControlOnTheDefaultPanel) {
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  for (const boards::Action& a : boards::actions()) {
    SCOPED_TRACE(a.name);
    host::PlacedGauge* g = panel.find(a.module, a.gauge);
    ASSERT_TRUE(g && g->instance);
    std::vector<boards::Point> points = {a.at};
    if (a.kind == boards::ActionKind::kTurn) points.push_back(a.down);
    for (const boards::Point& p : points) {
      const double before = a.state_token ? host.sim().get(a.state_token) : 0;
      const host::Panel::Ran ran = panel.run(host::PressGaugeCommand{g->instance, p.x, p.y});
      panel.run(host::ReleaseCommand{});
      EXPECT_TRUE(ran.mouse.hit) << p.x << "," << p.y;
      if (a.state_token) {
        EXPECT_NE(host.sim().get(a.state_token), before) << "the switch moved";
      }
    }
  }
}

}  // namespace

namespace {

// `panel_bench board --monitor PORT`: each line the board sent, with what
// the bench makes of it.
TEST(BoardMonitor, PrintsEachLineTakenOrRefusedWithTheReason) {
  test_support::TestFolder folder("board_monitor");
  const std::string port = (folder.path() / "ttyACM0").string();
  int master = -1, slave = -1;
  termios raw{};
  ::cfmakeraw(&raw);
  ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
  std::filesystem::create_symlink(::ttyname(slave), port);
  // Sent before the bench opens the port: the pty keeps it for the first
  // reader while this end stays open.
  const std::string lines = "HELLO 1 panel-board 1.0.0 a b s=1 o\nENC a -3\nENC a 0\n";
  ASSERT_EQ(::write(master, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  std::ostringstream out, err;
  const int code = cli::run_cli({"board", "--monitor", port, "--lines", "3"}, out, err);
  ::close(slave);
  ::close(master);
  EXPECT_EQ(code, 0) << err.str();
  for (const char* shown : {"'HELLO 1 panel-board 1.0.0 a b s=1 o'\n", "'ENC a -3'\n",
                            "'ENC a 0'  refused: ENC: '0' is not a count -99..99, not 0\n"})
    EXPECT_NE(out.str().find(shown), std::string::npos) << out.str();
}

}  // namespace

namespace {

// A board served as `panel_bench serve --board` serves it: a source and a
// sink of the live panel's frames, its port on a thread of its own.
TEST(LiveBoard, FollowsTheSwitchesTakesDetentsAndShowsCom1ThroughTheLivePanelsFrames) {
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  host.sim().set_code(var::kCom1Active, 0x2250);
  host.sim().set(var::kMasterBattery, 0);
  live::LivePanel live(panel, {});
  std::atomic<int> wakes = 0;
  test_support::TestFolder folder("live_board");
  const std::string port = (folder.path() / "ttyACM0").string();
  int master = -1, slave = -1;
  termios raw{};
  ::cfmakeraw(&raw);
  ASSERT_EQ(::openpty(&master, &slave, nullptr, &raw, nullptr), 0);
  std::filesystem::create_symlink(::ttyname(slave), port);
  ::close(slave);
  SimulatedBoard chip;
  chip.set_closed(kSwitch1, true);  // battery on
  std::ostringstream log;
  {
    boards::LiveBoard board(live, port, boards::board_map_named("default"), log);
    // As the server does once every source is registered.
    live.wake_sources_with([&] { ++wakes; });
    chip.attach_pty(master);
    double now = 0;
    // Frames until `done`, the chip running between them; the port's thread
    // takes its time in real time, so the loop is bounded, not timed.
    const auto frames_until = [&](const std::function<bool()>& done) {
      for (int i = 0; i < 3000 && !done(); ++i) {
        chip.run_ms(1);
        live.frame(now += 0.001);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      return done();
    };
    ASSERT_TRUE(frames_until([&] { return board.board().hello().has_value(); })) << log.str();
    EXPECT_TRUE(frames_until([&] { return host.sim().get(var::kMasterBattery) == 1; }));
    EXPECT_TRUE(frames_until([&] { return chip.display_text() == "   122.50"; }))
        << chip.display_text();
    const int woken = wakes;
    chip.turn(kComOuterA, kComOuterB, 2, 5);
    EXPECT_TRUE(frames_until([&] { return host.sim().get_code(var::kCom1Active) == 0x2450; }));
    EXPECT_TRUE(frames_until([&] { return chip.display_text() == "   124.50"; }))
        << chip.display_text();
    EXPECT_GT(wakes, woken) << "a line woke the live panel";
    chip.run_ms(20);
    EXPECT_EQ(host.sim().get_code(var::kCom1Active), 0x2450u) << "one step a detent";
  }
  chip.unplug();
}

}  // namespace
