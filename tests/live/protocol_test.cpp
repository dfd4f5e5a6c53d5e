// Messages from the browser: every one is checked before it acts.
#include "live/protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using live::parse_message;

// Rules shared by every test here, built once: window 0 is 1400 by 800 and window 1012 is 620 by
// 910, so x runs 0 to 1399 in window 0; token 74 is the only settable variable, from -1000 to
// 20000; and presets are named by their place in the list.
const live::MessageRules& rules() {
  static const live::MessageRules r{
      .windows = {{0, 1400, 800}, {1012, 620, 910}},
      .variables = {{74, -1000, 20000}},
      .presets = {"cold-and-dark", "cruise"},
  };
  return r;
}

TEST(LiveProtocol, AcceptsEachKindWithItsValues) {
  // Fails the test with the refusal text if a message is refused. It returns the variant so that
  // each std::get below also checks the kind; a different kind throws std::bad_variant_access.
  auto parsed = [](const std::string& text) {
    const live::ParsedMessage p = parse_message(text, rules());
    EXPECT_TRUE(p.ok) << text << ": " << p.error;
    return p.message;
  };
  // Extra spaces before, between and after words are accepted, and 619,909 is the last pixel
  // inside window 1012.
  const auto press = std::get<host::PressCommand>(parsed("  press  1012 619 909 "));
  EXPECT_EQ(press.window_ident, 1012u);
  EXPECT_EQ(press.x, 619);
  EXPECT_EQ(press.y, 909);
  // Drag names no window; -4000 and 4000 are its inclusive bounds, since 4001 is refused below.
  const auto drag = std::get<host::DragCommand>(parsed("drag -4000 4000"));
  EXPECT_EQ(drag.x, -4000);
  EXPECT_EQ(drag.y, 4000);
  EXPECT_TRUE(std::holds_alternative<host::ReleaseCommand>(parsed("release")));
  EXPECT_EQ(std::get<host::OpenWindowCommand>(parsed("open 1012")).ident, 1012u);
  EXPECT_EQ(std::get<host::CloseWindowCommand>(parsed("close 0")).ident, 0u);
  // Set takes the range's own ends, and a fraction, since variables are not whole numbers.
  const auto set = std::get<live::SetVariableMessage>(parsed("set 74 -1000"));
  EXPECT_EQ(set.token, 74u);
  EXPECT_EQ(set.value, -1000);
  EXPECT_EQ(std::get<live::SetVariableMessage>(parsed("set 74 4500.5")).value, 4500.5);
  // A preset is answered with its index: "cruise" is second in rules().presets, so 1.
  EXPECT_EQ(std::get<live::PresetMessage>(parsed("preset cruise")).preset, 1u);
  EXPECT_TRUE(std::get<live::DemoMessage>(parsed("demo on")).running);
  EXPECT_FALSE(std::get<live::DemoMessage>(parsed("demo off")).running);
  // 50 and 400 are the inclusive ends of zoom; 25 and 425 are refused below.
  EXPECT_EQ(std::get<live::ZoomMessage>(parsed("zoom 50")).zoom_percent, 50);
  EXPECT_EQ(std::get<live::ZoomMessage>(parsed("zoom 400")).zoom_percent, 400);
  // A window page asks for the zoom that fills its screen, not a step.
  EXPECT_EQ(std::get<live::ZoomMessage>(parsed("zoom 137")).zoom_percent, 137);
  EXPECT_EQ(std::get<live::OnlyWindowMessage>(parsed("only 1012")).ident, 1012u);
  // Serials and ping numbers take the full unsigned 32-bit range, but took refuses 0 while ping
  // accepts it.
  EXPECT_EQ(std::get<live::TookMessage>(parsed("took 4294967295")).serial, 0xFFFFFFFFu);
  EXPECT_EQ(std::get<live::PingMessage>(parsed("ping 0")).number, 0u);
  EXPECT_EQ(std::get<live::PingMessage>(parsed("ping 4294967295")).number, 0xFFFFFFFFu);
  // 86400000 is 24 * 3600 * 1000, the largest age accepted; one more is refused below.
  const auto health = std::get<live::HealthMessage>(parsed("health 86400000 0 12.5"));
  EXPECT_EQ(health.picture_age_ms, 86400000);
  EXPECT_EQ(health.round_trip_ms, 0);
  EXPECT_EQ(health.pictures_per_second, 12.5);
}

TEST(LiveProtocol, RefusesBadMessagesNamingTheFault) {
  // The text is a std::string so that a case can carry an embedded NUL (the 12-byte case) or run
  // one byte past kMaxMessageBytes.
  const struct {
    std::string text;
    const char* error;  // part of the reply
  } cases[] = {
      {"", "empty message"},
      {"   ", "empty message"},
      {std::string(live::kMaxMessageBytes + 1, 'a'), "too long"},
      {"press 0 1 1\n", "not printable"},
      {"press 0 1 \xff", "not printable"},
      {std::string("press 0 1\0 1", 12), "not printable"},
      {"PRESS 0 1 1", "unknown message kind 'PRESS'"},
      {"fly", "unknown message kind"},
      {"press 0 1", "expected 'press IDENT X Y'"},
      {"press 0 1 1 1", "expected 'press IDENT X Y'"},
      {"press 5 1 1", "unknown window '5'"},
      {"press 0x0 1 1", "unknown window"},
      {"press 0 1400 5", "outside window 0"},
      {"press 0 5 800", "outside window 0"},
      {"press 0 -1 5", "outside window 0"},
      {"press 0 1.5 2", "whole window pixels"},
      {"press 0 99999999999999999999 1", "whole window pixels"},
      {"drag 0 4001", "out of range"},
      {"drag 1", "expected 'drag X Y'"},
      {"release now", "expected 'release'"},
      {"open 99", "unknown window '99'"},
      {"close", "expected 'close IDENT'"},
      {"set 75 1", "no flight control for token '75'"},
      {"set 74 nan", "bad value 'nan'"},
      {"set 74 inf", "bad value"},
      {"set 74 1e400", "bad value"},
      {"set 74 0x10", "bad value"},
      {"set 74 20000.01", "out of range"},
      {"set 74 -1001", "out of range"},
      {"set 74", "expected 'set TOKEN VALUE'"},
      {"preset mars", "unknown preset 'mars'"},
      {"demo maybe", "expected 'demo on|off'"},
      {"zoom 33", "zoom must be a whole percent from 50 to 400"},
      {"zoom 425", "zoom must be"},
      {"zoom 25", "zoom must be"},
      {"zoom 100.0", "zoom must be"},
      {"took 0", "bad picture serial '0'"},
      {"took 4294967296", "bad picture serial"},
      {"took -1", "bad picture serial"},
      {"took 1 2", "expected 'took SERIAL'"},
      {"only 1013", "unknown window '1013'"},
      {"only", "expected 'only IDENT'"},
      {"ping", "expected 'ping NUMBER'"},
      {"ping 1 2", "expected 'ping NUMBER'"},
      {"ping -1", "bad ping '-1'"},
      {"ping 4294967296", "bad ping"},
      {"ping 1.5", "bad ping"},
      {"ping x", "bad ping 'x'"},
      {"health 1 2", "expected 'health AGE_MS ROUND_TRIP_MS PICTURES_PER_SECOND'"},
      {"health -1 2 3", "whole milliseconds"},
      {"health 86400001 2 3", "whole milliseconds"},
      {"health 1 1.5 3", "whole milliseconds"},
      {"health 1 2 -0.5", "bad pictures a second '-0.5'"},
      {"health 1 2 1000.5", "bad pictures a second"},
      {"health 1 2 nan", "bad pictures a second"},
  };
  // Each expected error is matched as a substring, so a case may give the whole reply or only its
  // start.
  for (const auto& c : cases) {
    const live::ParsedMessage p = parse_message(c.text, rules());
    EXPECT_FALSE(p.ok) << c.text;
    EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << " -> " << p.error;
    EXPECT_LT(p.error.size(), 160u) << "one short line";
  }
}

}  // namespace

// A tab at 200% on a screen of pixel ratio 2 asks for 400%; a large window
// there would be scaled beyond what the renderer draws, so the panel's
// largest zoom is where its largest window still fits, and a zoom above it
// is refused like any other bad zoom.
TEST(LiveProtocol, ZoomStopsWhereTheLargestWindowStillFits) {
  // Each case gives a list of windows and the largest zoom they allow. One side of 1024 still
  // allows 400, one pixel more drops a step to 375, and an empty list allows the full 400.
  const struct {
    std::vector<live::WindowBounds> windows;
    int max_zoom_percent;
  } cases[] = {
      {{{1012, 300, 200}}, 400},
      {{{0, 1400, 800}, {1012, 300, 200}}, 375},  // the shipped main window
      {{{0, 1024, 1024}}, 400},                   // exactly at the limit
      {{{0, 1025, 1024}}, 375},
      {{{0, 4096, 4096}}, 100},
      {{}, 400},
  };
  for (const auto& c : cases)
    EXPECT_EQ(live::max_zoom_percent(c.windows), c.max_zoom_percent) << c.windows.size();

  // This copies the shared rules so that the static instance stays unchanged for other tests. The
  // refusal's upper bound comes from max_zoom_percent: "zoom 33" names 400 under rules(), and the
  // same message names 375 here.
  live::MessageRules small = rules();
  small.max_zoom_percent = 375;
  EXPECT_EQ(std::get<live::ZoomMessage>(parse_message("zoom 375", small).message).zoom_percent,
            375);
  const live::ParsedMessage refused = parse_message("zoom 400", small);
  ASSERT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "zoom must be a whole percent from 50 to 375, got '400'");
}
