// Scenarios: one command a line, run against a host. Commands:
//   gauges DIR                      where modules are looked up by name
//   place MODULE!GAUGE [as NAME]    place a gauge (loading its module); NAME defaults to GAUGE
//   set TOKEN VALUE                 set a simulator variable (0x.. for packed codes)
//   ticks N                         advance the tick count
//   frame [N]                       update and draw step of every gauge, N times
//   window IDENT shown|hidden       declare a panel window
//   click NAME X Y | press NAME X Y | repeat [N] | drag X Y | release
//   print events|windows|calls|vars | print var TOKEN | print elements NAME
// '#' starts a comment. Errors name the file and line.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "host/host.h"

namespace host {

class ScenarioRunner {
 public:
  ScenarioRunner(Host& host, std::ostream& out) : host_(host), out_(out) {}
  // Runs one line; throws HostError "<source>:<line>: ...".
  void run_line(const std::string& line, const std::string& source, int line_number);
  void run_stream(std::istream& in, const std::string& source);
  // The closing report: events sent and windows shown.
  void report();

 private:
  GaugeInstance& gauge_named(const std::string& name);
  void print_elements(GaugeInstance& g);

  Host& host_;
  std::ostream& out_;
  std::map<std::string, GaugeInstance*> placed_;
  std::string where_;
};

}  // namespace host
