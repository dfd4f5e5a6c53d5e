// Scenarios: one command a line, run against a panel: one placed from a
// panel configuration, or an empty one that holds only the gauges the
// scenario places. Every input is one of the panel's commands (Panel::run);
// a frame is the panel's frame of every gauge it has. Commands:
//   gauges DIR                     where modules are looked up by name
//   place MODULE!GAUGE [as NAME]   place a gauge (loading its module); NAME defaults to GAUGE
//   set TOKEN VALUE                set a simulator variable (0x.. for packed codes)
//   ticks N                        advance the tick count
//   frame [N]                      one frame of every gauge (the windows' and those placed), N
//   times window IDENT shown|hidden      show or hide a panel window click GAUGE X Y click at a
//   gauge point; GAUGE is a NAME from place,
//                                  or MODULE!GAUGE for the first gauge placed so
//   press GAUGE X Y                press and hold at a gauge point
//   repeat [N]                     N repeats of the held area
//   drag X Y                       drag the held area to a point of the gauge or window pressed
//   release                        let go
//   fail KEY|NAME                  make a failure key active (host/core/failures.h)
//   repair KEY|NAME                end it
//   print events|windows|calls|vars | print var TOKEN | print elements GAUGE
// With a panel configuration, also:
//   click-window IDENT X Y         click at a window point: the topmost gauge with an area there
//                                  takes it
//   press-window IDENT X Y         press and hold at a window point
//   select ID                      the simulator's current selection (string highlights)
//   light day|dusk|night           the light outside (render/lighting.h)
// Points are pixels, at most kMaxPointerCoordinate either way from 0. '#' starts
// a comment. Errors name the file and line.
//
// A gauge name may hold blanks (host/core/gauge_name.h): in `place` it runs to
// the end of the line, or to a last-but-one word `as` (so `place
// EngineSwitches!Engine primer as primer`); in `click` and `press` it is every
// word between the command and the two coordinates (`click EngineSwitches!Engine
// primer 10 12`); in `print elements` it runs to the end of the line. A NAME
// given with `as` is one word.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/core/host_log.h"
#include "host/panel/panel_command.h"

namespace host {

class Panel;

class Scenario {
 public:
  // On a panel placed from a configuration.
  Scenario(Panel& panel, std::ostream& out);
  // On an empty panel of its own in `host`.
  Scenario(Host& host, std::ostream& out);
  ~Scenario();
  // Runs one line; throws HostError "<source>:<line>: ...".
  void run_line(const std::string& line, const std::string& source, int line_number);
  void run_stream(std::istream& in, const std::string& source);
  void run_file(const std::string& path);
  // The closing report: events sent and windows shown.
  void report();

 private:
  using Words = std::vector<std::string>;
  struct Command;
  static const Command kCommands[];

  void gauges(const Words& w);
  void place(const Words& w);
  void set(const Words& w);
  void ticks(const Words& w);
  void frame(const Words& w);
  void window(const Words& w);
  void press(const Words& w);
  void press_window(const Words& w);
  void repeat(const Words& w);
  void drag(const Words& w);
  void release(const Words& w);
  void select(const Words& w);
  void light(const Words& w);
  void fail(const Words& w);
  void print(const Words& w);

  GaugeInstance& gauge_named(const std::string& name);
  std::int64_t integer(const std::string& text, std::int64_t lo, std::int64_t hi,
                       const char* what) const;
  int coordinate(const std::string& text) const;
  void report_press(const Words& w, const std::string& target, int x, int y, const MouseResult& r);
  // The line's text from word `first` to the end of word `end - 1`, blanks inside kept.
  std::string words_text(const Words& w, std::size_t first, std::size_t end) const;
  MouseResult run(const PanelCommand& command);

  Host& host_;
  std::ostream& out_;
  std::unique_ptr<Panel> own_panel_;  // when given none: empty, for the gauges placed
  Panel* panel_;
  // What `print events|calls` and the report print: what the host did while
  // the scenario ran.
  HostLog log_;
  std::map<std::string, GaugeInstance*> placed_;
  std::string where_;
  std::string line_;                      // the line being run
  std::vector<std::size_t> word_starts_;  // where each of its words starts
};

}  // namespace host
