// radioMain through the host: COM 1, NAV 1 and transponder drums, the three
// knobs and their end stops, the NAV 1 IDENT events and window 1012.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "radio_main_fixture.h"

namespace {

using namespace radio_test;

// Checks radioMain through the RadioMainTest fixture. Tests set the host's codes for tokens 23, 24
// and 38 and read the COM 1, NAV 1 and transponder drums, press step and digit areas and read the
// drums again, and click the three knobs through their positions and end stops. They also follow
// the NAV 1 knob's audio-toggle event and toggle window 1012 from the volume band. Step-area
// events come from the host, while the COM 1 and mode knobs send nothing.
class RadioMainKnobs : public RadioMainTest {};

TEST_F(RadioMainKnobs, FirstFrameShowsKnobsAtOffAndTheHostsFrequencies) {
  host.sim().set_code(23, 0x1850);
  host.sim().set_code(24, 0x1095);
  host.sim().set_code(38, 0x1200);
  EXPECT_EQ(drums(kCom1Digit4), "1850");
  EXPECT_EQ(drums(kNav1Digit4), "1095");
  EXPECT_EQ(drums(kTransponderDigit4), "1200");
  // Each knob and the transfer button start at position 0, and the reply lamp starts at -1, dark.
  for (std::size_t knob : {kCom1Knob, kNav1Knob, kModeKnob, kCom2PowerKnob, kTransferButton})
    EXPECT_EQ(radio.element(knob).value, 0) << knob;
  EXPECT_EQ(radio.element(kReplyLamp).value, -1);
  EXPECT_EQ(radio.element(kCom2InUse).text, "");
  EXPECT_EQ(radio.element(kCom2Standby).text, "");
}

// A drum shows digits 0 to 9 only: a digit above 9 stops at the strip's 9.
TEST_F(RadioMainKnobs, DrumsReadEachDigitOfTheLow16Bits) {
  const struct {
    std::uint32_t code;
    const char* shown;
  } cases[] = {{0x3597, "3597"}, {0x11800, "1800"}, {0xFFFF1234, "1234"}, {0xA0B9, "9099"}};
  for (const auto& c : cases) {
    // One code goes to all three tokens, so each case checks all three drum sets.
    for (std::uint32_t token : {23u, 24u, 38u}) host.sim().set_code(token, c.code);
    EXPECT_EQ(drums(kCom1Digit4), c.shown) << std::hex << c.code;
    EXPECT_EQ(drums(kNav1Digit4), c.shown) << std::hex << c.code;
    EXPECT_EQ(drums(kTransponderDigit4), c.shown) << std::hex << c.code;
  }
}

TEST_F(RadioMainKnobs, Com1AndNav1StepAreasTuneTheDrumsWithTheBandWrap) {
  const struct {
    Point area;
    std::uint32_t token;
    std::uint32_t from;
    int repeats;
    std::size_t digit4;
    const char* shown;
  } cases[] = {
      {kCom1WholeUp, 23, 0x3450, 2, kCom1Digit4, "1950"},    // 135, wrap to 118, 119
      {kCom1WholeDown, 23, 0x1900, 1, kCom1Digit4, "3500"},  // 118, wrap to 135
      {kCom1FractUp, 23, 0x1895, 2, kCom1Digit4, "1802"},    // .97, .00 without carry, .02
      {kCom1FractDown, 23, 0x1802, 1, kCom1Digit4, "1897"},  // .00, then .97 without borrow
      {kNav1WholeUp, 24, 0x1600, 1, kNav1Digit4, "0800"},    // 117, wrap to 108
      {kNav1WholeDown, 24, 0x0800, 0, kNav1Digit4, "1700"},
      {kNav1FractUp, 24, 0x1000, 0, kNav1Digit4, "1002"},
      {kNav1FractDown, 24, 0x1000, 0, kNav1Digit4, "1097"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    host.sim().set_code(c.token, c.from);
    host_log.clear();
    press(c.area);
    for (int i = 0; i < c.repeats; ++i) host.repeat();
    host.release();
    EXPECT_EQ(drums(c.digit4), c.shown);
    // One event for the press plus one per repeat, so 2 repeats give 3 events.
    ASSERT_EQ(host_log.events().size(), static_cast<std::size_t>(c.repeats + 1));
    EXPECT_FALSE(host_log.events().front().from_module) << "the host sends the area's event";
  }
}

// Transponder codes are octal: a digit runs 0 to 7 and wraps without carry.
TEST_F(RadioMainKnobs, TransponderDigitAreasStepOneDigitEach) {
  // 0x7777 with digit 1 up gives "0777": the 7 wraps to 0 and leaves the other digits alone.
  // 0x1290 shows that a 9 in digit 3 also steps to 0.
  const struct {
    Point area;
    std::uint32_t from;
    const char* shown;
  } cases[] = {
      {kSquawkDigit1Up, 0x1200, "2200"}, {kSquawkDigit2Up, 0x1200, "1300"},
      {kSquawkDigit3Up, 0x1200, "1210"}, {kSquawkDigit4Up, 0x1200, "1201"},
      {kSquawkDigit1Up, 0x7777, "0777"}, {kSquawkDigit4Up, 0x7777, "7770"},
      {kSquawkDigit3Up, 0x1290, "1200"},
  };
  for (const auto& c : cases) {
    host.sim().set_code(38, c.from);
    click(c.area);
    EXPECT_EQ(drums(kTransponderDigit4), c.shown) << std::hex << c.from;
  }
}

// One knob: its down and up areas, its icon element and its top position.
struct KnobCase {
  const char* name;
  Point down, up;
  std::size_t icon;
  int highest;
};

TEST_F(RadioMainKnobs, KnobsStepOnePositionAndStopAtTheirEnds) {
  const KnobCase knobs[] = {
      {"COM 1", kCom1KnobDown, kCom1KnobUp, kCom1Knob, 2},
      {"NAV 1", kNav1KnobDown, kNav1KnobUp, kNav1Knob, 2},
      {"transponder mode", kModeDown, kModeUp, kModeKnob, 4},
  };
  for (const KnobCase& k : knobs) {
    SCOPED_TRACE(k.name);
    // The first down click, at OFF, checks the lower stop before the climb.
    click(k.down);
    EXPECT_EQ(shown(k.icon), 0) << "stays at OFF";
    for (int p = 1; p <= k.highest; ++p) {
      click(k.up);
      EXPECT_EQ(shown(k.icon), p);
    }
    // One click past the top checks the upper stop.
    click(k.up);
    EXPECT_EQ(shown(k.icon), k.highest) << "stays at the top";
    for (int p = k.highest - 1; p >= 0; --p) {
      click(k.down);
      EXPECT_EQ(shown(k.icon), p);
    }
  }
}

TEST_F(RadioMainKnobs, Com1AndModeKnobsSendNothing) {
  host_log.clear();
  clicks(kCom1KnobUp, 3);
  clicks(kCom1KnobDown, 3);
  clicks(kModeUp, 3);  // up to ALT: TEST would be timed
  clicks(kModeDown, 3);
  EXPECT_TRUE(host_log.events().empty());
  EXPECT_TRUE(host_log.calls().empty());
}

// Each crossing between VOICE and IDENT toggles the NAV 1 station audio.
TEST_F(RadioMainKnobs, Nav1KnobSendsTheAudioToggleOnlyBetweenVoiceAndIdent) {
  const struct {
    Point area;
    bool sends;
    double nav1_audio;  // token 877 after the click
  } steps[] = {
      {kNav1KnobUp, false, 0},    // OFF to VOICE
      {kNav1KnobUp, true, 1},     // VOICE to IDENT
      {kNav1KnobUp, false, 1},    // stays IDENT
      {kNav1KnobDown, true, 0},   // IDENT to VOICE
      {kNav1KnobDown, false, 0},  // VOICE to OFF
      {kNav1KnobDown, false, 0},  // stays OFF
      {kNav1KnobUp, false, 0},   {kNav1KnobUp, true, 1},
  };
  // n numbers the steps in the failure trace.
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(n++);
    host_log.clear();
    click(s.area);
    if (s.sends) {
      ASSERT_EQ(host_log.events().size(), 1u);
      // Only the VOICE and IDENT crossings send this event, with value 0 and from the module.
      EXPECT_EQ(host_log.events()[0].id, 0x10132u);
      EXPECT_EQ(host_log.events()[0].value, 0u);
      EXPECT_TRUE(host_log.events()[0].from_module);
    } else {
      EXPECT_TRUE(host_log.events().empty());
    }
    // Token 877 reads 1 after the first crossing and 0 after the next.
    EXPECT_EQ(host.sim().get(877), s.nav1_audio);
  }
}

TEST_F(RadioMainKnobs, VolumeBandTogglesWindow1012AndReturnsTheServiceResult) {
  host.window_service_result = -5;
  // The handler returns the window service's result, so -5 comes back.
  EXPECT_EQ(click(kRadioPopupBand).handler_result, -5);
  EXPECT_TRUE(host.windows().is_shown(1012));
  // x 559 still hits and 560 misses, so at y 249 the band's right edge is x 559.
  EXPECT_EQ(click({559, 249}).handler_result, -5);
  EXPECT_FALSE(host.windows().is_shown(1012));
  EXPECT_FALSE(click({560, 249}).hit);
  // Both clicks make the same toggle call, and the window's shown state flips between them.
  EXPECT_EQ(call_texts(),
            (std::vector<std::string>{"panel_window_toggle(1012)", "panel_window_toggle(1012)"}));
}

}  // namespace
