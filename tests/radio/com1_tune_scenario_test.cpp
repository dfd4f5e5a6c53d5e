// The COM 1 tuning scenario run from the bench's command line: three clicks on
// the whole-megahertz up area and the drums read the new frequency.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/cli.h"

namespace {

// The value printed after `field` on the line that begins with `line_start`.
std::string printed(const std::string& out, const std::string& line_start,
                    const std::string& field) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(line_start, 0) != 0) continue;
    const auto at = line.find(" " + field + " ");
    if (at == std::string::npos) return "no " + field + " in: " + line;
    std::istringstream rest(line.substr(at + field.size() + 2));
    std::string value;
    rest >> value;
    return value;
  }
  return "no line " + line_start;
}

TEST(Com1TuneScenario, ThreeWholeMegahertzClicksMoveTheDrumsTo11850) {
  std::ostringstream out, err;
  ASSERT_EQ(cli::run_cli({"run", "scenarios/com1_tune.txt"}, out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_EQ(printed(text, "var 23 ", "="), "6224");  // 0x1850
  // Drum digit 1 to digit 4 are elements 5, 4, 3 and 2 of radioMain.
  EXPECT_EQ(printed(text, "radioMain[5] ", "y"), "1");
  EXPECT_EQ(printed(text, "radioMain[4] ", "y"), "8");
  EXPECT_EQ(printed(text, "radioMain[3] ", "y"), "5");
  EXPECT_EQ(printed(text, "radioMain[2] ", "y"), "0");
  EXPECT_NE(text.find("events sent: 0x10065=0 0x10065=0 0x10065=0\n"), std::string::npos) << text;
}

}  // namespace
