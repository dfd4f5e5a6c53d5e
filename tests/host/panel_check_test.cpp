// panel_bench check: the shipped configurations pass, and a configuration with
// planted faults gets each of them reported at its line.
#include "host/panel/panel_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_run.h"

namespace {

using test_support::cli;
using test_support::CliRun;

// Each name is given to check as a shipped configuration, not a path: it must exit 0, print no
// "problem:" line, and report zero problems in its summary.
TEST(PanelCheck, ShippedConfigurationsHaveNoProblem) {
  for (const char* name : {"default", "no-tach"}) {
    const CliRun r = cli({"check", name});
    EXPECT_EQ(r.code, 0) << name << "\n" << r.out << r.err;
    EXPECT_EQ(r.out.find("problem:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" 0 problems, "), std::string::npos) << r.out;
  }
}

// Writes a panel.cfg with planted faults into a fresh directory, runs check on it, and looks for
// each report prefixed by the file's path and line.
TEST(PanelCheck, ReportsEachPlantedFaultAtItsLine) {
  namespace fs = std::filesystem;
  const fs::path dir = "panel-check-test";
  // The directory is removed first, so a file left by an earlier run cannot change what is read.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "panel.cfg") <<                   // line numbers in the comments on the right
      "[Window Titles]\n"                               // 1
      "Window00=Main\n"                                 // 2
      "Window01=Hidden\n"                               // 3
      "Window02=Menu only\n"                            // 4
      "[Window00]\n"                                    // 5
      "size_mm=400,300\n"                               // 6
      "ident=0\n"                                       // 7
      "visible=1\n"                                     // 8
      "gauge00=EngineSwitches!Toggle10, 0, 0, 50\n"     // 9: ident 10 has no window
      "gauge01=EngineSwitches!NoSuchGauge, 100, 0\n"    // 10
      "gauge02=NoSuchModule!Asi, 100, 0\n"              // 11
      "gauge03=EngineSwitches!Toggle200, 60, 0, 50\n"   // 12
      "gauge04=EngineSwitches!Toggle200, 90, 20, 50\n"  // 13: over gauge03's area
      "gauge05=EngineSwitches!Toggle200, 380, 290, 50\n"  // 14: reaches outside
      "cockpit_view=1\n"                                  // 15: ignored
      "[Window01]\n"                                      // 16
      "size_mm=100,100\n"                                 // 17
      "ident=200\n"                                       // 18
      "[Window02]\n"                                      // 19
      "size_mm=100,100\n"                                 // 20
      "ident=77\n"                                        // 21
      "nomenu=1\n"                                        // 22
      "[Views]\n";                                        // 23: ignored
  // Reports start with this exact path string, so each expected line is searched as cfg followed
  // by ":LINE: ...".
  const std::string cfg = (dir / "panel.cfg").string();
  const CliRun r = cli({"check", cfg});
  // Exit code 1 is expected because the file has problems; code 0 was expected above for files
  // with none.
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  const std::string expected[] = {
      ":9: problem: window ident 10 is toggled by EngineSwitches!Toggle10 but no window declares "
      "it",
      ":10: problem: module EngineSwitches has no gauge 'NoSuchGauge'",
      ":11: problem: unknown module NoSuchModule",
      ":13: problem: EngineSwitches!Toggle200 lies over mouse areas of EngineSwitches!Toggle200 "
      "(line 12)",
      ":14: problem: EngineSwitches!Toggle200 at 380,290 size 50x50 reaches outside Window00 "
      "(400x300)",
      ":15: note: ignored: cockpit_view=1",
      ":19: problem: Window02 'Menu only' (ident 77) can never be shown",
      ":23: note: ignored: [Views]",
      ": 3 windows, 6 problems, 2 notes",
  };
  // Each report is searched anywhere in the output, so neither its order nor other output lines
  // affect the test.
  for (const std::string& line : expected)
    EXPECT_NE(r.out.find(cfg + line), std::string::npos) << line << "\nin:\n" << r.out;
  // Window01 is hidden at start but Toggle200 toggles it.
  EXPECT_EQ(r.out.find(":16: "), std::string::npos) << r.out;

  // Several files in one run: each summed up, and one with problems fails
  // the run wherever it stands.
  for (const std::vector<std::string>& files :
       {std::vector<std::string>{"default", cfg}, std::vector<std::string>{cfg, "no-tach"}}) {
    // Both orders are run, so the faulty file must make the whole run exit 1 whether it is listed
    // first or last.
    const CliRun both = cli({"check", files[0], files[1]});
    EXPECT_EQ(both.code, 1) << both.out << both.err;
    EXPECT_NE(both.out.find(cfg + ": 3 windows, 6 problems, 2 notes"), std::string::npos)
        << both.out;
    // Only the shipped file's count of problems is matched, since its window count is not fixed
    // here.
    EXPECT_NE(both.out.find(" windows, 0 problems, "), std::string::npos) << both.out;
  }
}

}  // namespace
