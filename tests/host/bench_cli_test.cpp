// The bench's command line: scenarios that click gauges, and bad input met
// with a one-line error that names it and a non-zero exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_run.h"

namespace {

using test_support::cli;
using test_support::CliRun;

// Counts newline characters, so an error message must end in its single newline to count as one
// line.
int lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Matches the gauge line with its exact column spacing, so any change to the listing's padding
// fails this test.
TEST(BenchCli, ListPrintsEachGaugeWithItsWidthElementsAndAreas) {
  const CliRun r = cli({"list", "EngineSwitches"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("EngineSwitches"), std::string::npos);
  EXPECT_NE(r.out.find("ToggleOpen       width  30 mm  elements  1  mouse areas  1"),
            std::string::npos)
      << r.out;
}

// Each -e is one scenario line, run in order; 'as open' names the placed gauge, and the summary
// lines are matched with their exact text.
TEST(BenchCli, ScenarioClicksAndReportsEventsAndWindows) {
  const CliRun r = cli({"run", "-e", "place EngineSwitches!ToggleOpen as open", "-e",
                        "window 40 shown", "-e", "click open 10 10", "-e",
                        "place EngineSwitches!Toggle65", "-e", "click Toggle65 48 48"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("events sent: none"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("windows shown: 25 65\n"), std::string::npos) << r.out;
}

// A gauge name with a blank, as the shipped panel places it: placed, clicked
// and printed by its full name, and by the name `place` gives it.
TEST(BenchCli, ScenarioPlacesAndClicksAGaugeWhoseNameHoldsABlank) {
  // Each -e is a single argument, so the blank in 'Engine primer' reaches the scenario parser
  // inside one line; the first placement is used by its full name, the second by its 'as' name.
  const CliRun r =
      cli({"run", "-e", "set 361 0", "-e", "place EngineSwitches!Engine primer", "-e", "frame",
           "-e", "click EngineSwitches!Engine primer 150 100", "-e", "frame", "-e",
           "print elements Engine primer", "-e", "place EngineSwitches!Engine primer as second",
           "-e", "press second 150 100", "-e", "release"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("click EngineSwitches!Engine primer (150, 100): hit\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Engine primer[1]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("press second (150, 100): hit\n"), std::string::npos) << r.out;
  // Sent events are reported as id=value pairs.
  EXPECT_NE(r.out.find("events sent: 0x102BE=0"), std::string::npos) << r.out;
}

// Each bad input must exit non-zero and write exactly one line to standard error that contains the
// offending piece, quoted where the case shows quotes.
TEST(BenchCli, BadInputGivesOneLineNamingItAndFails) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  } const cases[] = {
      {{"list", "NoSuchModule"}, "NoSuchModule"},
      {{"run", "-e", "place EngineSwitches!NoSuchGauge"}, "NoSuchGauge"},
      {{"run", "-e", "place NoSuchModule!Toggle10"}, "NoSuchModule"},
      {{"run", "-e", "place EngineSwitches!Toggle10", "-e", "click Toggle10 1x 2"}, "'1x'"},
      {{"run", "-e", "set 74 12.5.3"}, "'12.5.3'"},
      {{"run", "-e", "ticks"}, "-e:1"},
      {{"run", "-e", "frobnicate"}, "'frobnicate'"},
      {{"run", "missing-scenario.txt"}, "missing-scenario.txt"},
      {{"list", "--gauges", "no-such-folder"}, "no-such-folder"},
      // Points beyond any gauge are refused before they reach the host's arithmetic.
      {{"run", "-e", "place PanelViews!Controls as c", "-e", "press c 5 20", "-e",
        "drag 0 -2147483648"},
       "'-2147483648'"},
      {{"run", "-e", "place RadioStack!radioMain as radio", "-e", "click radio 4294967295 0"},
       "'4294967295'"},
      {{"run", "-e", "select 3"}, "needs a panel"},
      {{"render-gauge", "EngineSwitches!Toggle10", "--out", "unwritten.png", "--light", "noon"},
       "'noon'"},
      {{"run", "-e", "fail warp-drive"}, "'warp-drive'"},
      {{"run", "-e", "repair 0"}, "'0'"},
      {{"run", "-e", "place EngineSwitches!Engine primer as"}, "as NAME"},
      {{"run", "-e", "place EngineSwitches!Toggle10!x"}, "'EngineSwitches!Toggle10!x'"},
      {{"run", "-e", "place EngineSwitches!Toggle10", "-e", "click EngineSwitches!Toggle 10 5 5"},
       "'EngineSwitches!Toggle 10'"},
      // The command line itself.
      {{"frobnicate"}, "'frobnicate'"},
      {{"serve", "--port", "70000"}, "70000"},
      {{"serve", "--port", "eighty"}, "eighty"},
      {{"render", "--no-such-option"}, "--no-such-option"},
      {{"render-gauge", "EngineSwitches!Toggle10", "--width", "0"}, "--width"},
      {{"run"}, "-e LINE"},
      {{"check"}, "PANEL"},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(c.args);
    // The last argument identifies the case in a failure.
    SCOPED_TRACE(c.args.back());
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
  }
}

// --help is an answer, not a bad argument: on standard output, exit code 0,
// naming the command's options, and nothing done.
TEST(BenchCli, EveryCommandAnswersHelpWithItsOptions) {
  // Each help request must succeed, print nothing on standard error and print every listed string
  // on standard output.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> named;
  } const cases[] = {
      {{"--help"}, {"Usage: panel_bench", "list", "serve", "render-gauge", "--help"}},
      {{"-h"}, {"check"}},
      {{"help"}, {"run"}},
      {{"serve", "--help"},
       {"Usage: panel_bench serve", "--port N", "--listen ADDR", "--lan", "--key-file FILE",
        "--edit PANEL.cfg", "--flightgear", "--open", "--stop-time", "--scenario FILE"}},
      {{"serve", "--port", "9", "-h"}, {"--key-file FILE"}},
      {{"list", "--help"}, {"Usage: panel_bench list", "--gauges DIR"}},
      {{"run", "--help"}, {"Usage: panel_bench run", "-e LINE"}},
      {{"render", "--help"}, {"Usage: panel_bench render ", "--main PNG", "--light"}},
      {{"render-gauge", "--help"}, {"Usage: panel_bench render-gauge", "--width PX"}},
      {{"check", "--help"}, {"Usage: panel_bench check", "PANEL"}},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(c.args);
    // First and last arguments together tell the cases apart, since several share their first
    // argument.
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const std::string& name : c.named) EXPECT_NE(r.out.find(name), std::string::npos) << name;
  }
  // An unknown command stays a fault, --help or not.
  const CliRun unknown = cli({"fly", "--help"});
  // Exit code 2 marks a command-line fault, as against the 1 a failing scenario gives below.
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown command 'fly'"), std::string::npos) << unknown.err;
}

// Files and -e lines run in the order given: the file places the gauge that
// the line after it clicks.
TEST(BenchCli, RunTakesFilesAndLinesInTheOrderGiven) {
  const std::string path = "bench_cli_test_order.txt";
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before the bench reads it.
  std::ofstream(path) << "place EngineSwitches!Toggle10 as switch\n";
  const CliRun in_order = cli({"run", path, "-e", "click switch 5 5"});
  EXPECT_EQ(in_order.code, 0) << in_order.err;
  // Here the click runs before the placement, so the name 'switch' is still unknown and the
  // scenario fails.
  const CliRun reversed = cli({"run", "-e", "click switch 5 5", path});
  EXPECT_EQ(reversed.code, 1);
  EXPECT_NE(reversed.err.find("switch"), std::string::npos) << reversed.err;
  // Every check above is an EXPECT, so the file is removed even when one of them fails.
  std::remove(path.c_str());
}

TEST(BenchCli, ScenarioErrorsNameFileAndLine) {
  const std::string path = "bench_cli_test_scenario.txt";
  {
    // The enclosing block closes the file before the bench opens it.
    std::ofstream f(path);
    f << "# a scenario\nplace EngineSwitches!Toggle10\nclick Toggle10 5\n";
  }
  const CliRun r = cli({"run", path});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(path + ":3:"), std::string::npos) << r.err;
  std::remove(path.c_str());
}

}  // namespace
