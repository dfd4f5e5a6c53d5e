// A board on a serial port, as the panel sees it: a source of the panel's
// commands (its knobs, buttons and switches through the map file's actions)
// and a sink of what a frame left (its display, lamps and brightness).
#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boards/board_map.h"
#include "boards/protocol.h"
#include "boards/serial_link.h"
#include "host/panel/panel.h"
#include "host/panel/panel_command.h"

namespace boards {

class Board {
 public:
  static constexpr std::size_t kMaxCommandsPerPoll = 512;

  Board(boost::asio::io_context& io, std::string port, BoardMap map, host::Panel& panel,
        BoundedLog::Sink log, SerialLink::Options options = {});

  // The panel the board acts on from now on (one that replaced the panel,
  // an arranged one): its gauges get the commands, its values are shown.
  void attach(host::Panel& panel) {
    if (&panel == panel_) return;
    panel_ = &panel;
    shown_.clear();
  }
  // Called on the port's thread when lines came (to wake the panel).
  void on_lines(std::function<void()> arrived) { link_.on_lines(std::move(arrived)); }
  // Opens the port (or keeps trying, on the io_context).
  void start() { link_.start(); }
  // Drains what arrived since the last call, as the panel's commands: a
  // detent a click on the knob's half, a button its press or release, a
  // switch a click on the panel's toggle when the panel's switch differs
  // (at the hello too: the board's switch is the truth). Nothing before the
  // board's hello, nothing of a line the table refuses.
  void poll(std::vector<host::PanelCommand>& out);
  // After a frame: the display, lamp and brightness lines whose value
  // changed since they were last written (all of them after a hello).
  void show(host::Panel& panel);

  // The hello of the board on the port now; none while it is away or has
  // not said it.
  const std::optional<Hello>& hello() const { return hello_; }
  const std::string& port() const { return link_.port(); }
  std::uint64_t refusals() const { return log_.refusals(); }
  // Lines read from the port so far, taken or refused.
  std::uint64_t lines() const { return link_.lines_read(); }
  // Bytes written to the port so far.
  std::uint64_t written() const { return link_.written(); }
  const BoardMap& map() const { return map_; }

 private:
  void greet(Hello hello);
  void turn(const Turned& t, std::vector<host::PanelCommand>& out);
  void button(const ButtonMoved& b, std::vector<host::PanelCommand>& out);
  void flip(const std::string& name, bool on, std::vector<host::PanelCommand>& out);
  const InputMapping* usable(const std::string& input, ActionKind kind);
  host::GaugeInstance* gauge(const Action& a);
  void click(const Action& a, Point at, std::vector<host::PanelCommand>& out);
  bool has_output(const std::string& name) const;
  void put(const std::string& output, const std::string& line);

  BoardMap map_;
  host::Panel* panel_;
  BoundedLog log_;
  SerialLink link_;
  std::uint64_t connection_ = 0;
  int hellos_ = 0;  // hellos of this connection
  std::optional<Hello> hello_;
  bool holding_ = false;                      // a board button holds a press
  std::map<std::uint32_t, bool> expected_;    // switch variables as this poll's commands leave them
  std::map<std::string, std::string> shown_;  // output: the line last written
};

}  // namespace boards
