// MODULE!GAUGE names: what the one parser takes and refuses, and that the
// formatter writes what it reads back.
#include "host/core/gauge_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using host::GaugeName;

// Each case must parse to its pair and format back to the same text; inner and doubled blanks and
// UTF-8 bytes pass through, and the last case is exactly kMaxGaugeNameBytes long (1 + 1 + max -
// 2).
TEST(GaugeName, ParsesModuleAndGaugeAndFormatsThemBack) {
  const struct {
    std::string text;
    GaugeName name;
  } cases[] = {
      {"FlightInstruments!Asi", {"FlightInstruments", "Asi"}},
      {"EngineSwitches!Engine primer", {"EngineSwitches", "Engine primer"}},
      {"A!B", {"A", "B"}},
      {"My Module!Fuel  selector", {"My Module", "Fuel  selector"}},
      {"Panel-2_b.x!g\xC3\xA9", {"Panel-2_b.x", "g\xC3\xA9"}},
      {std::string(1, 'm') + "!" + std::string(host::kMaxGaugeNameBytes - 2, 'g'),
       {"m", std::string(host::kMaxGaugeNameBytes - 2, 'g')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(host::parse_gauge_name(c.text), c.name);
    EXPECT_EQ(host::format_gauge_name(c.name), c.text);
  }
}

// Refuses empty parts, more than one '!', blanks at either end of a part, control bytes, and a
// name one byte over the limit (2 + max - 1).
TEST(GaugeName, RefusesWhatIsNotOneName) {
  const std::string refused[] = {
      "",
      "!",
      "EngineSwitches",
      "!Asi",
      "FlightInstruments!",
      "A!B!C",
      "A!!B",
      " A!B",
      "A !B",
      "A! B",
      "A!B ",
      "A!B\tC",
      "A!B\n",
      std::string("A!B\0C", 5),
      "A!B\x7F",
      "A\x1B!B",
      "m!" + std::string(host::kMaxGaugeNameBytes - 1, 'g'),
  };
  for (const std::string& text : refused) {
    // PrintToString escapes the control bytes, so the trace stays readable.
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(host::parse_gauge_name(text), std::nullopt);
  }
}

}  // namespace
