// RadioAdf and RadioAudio through the host: the ADF display, power knob and
// digit areas; the marker and button lamps and the audio selections.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

// Tests the RadioAdf and RadioAudio gauges of RadioStack. RadioAdf shows its power knob in element
// 1 and builds the text of element 2 from the codes of tokens 16 and 18, blank while the power is
// off; its digit areas at y 30 each send one event per click. RadioAudio lights element 1 from
// variable 354 and each button lamp from its own token. Its button clicks send events from the
// host, not from the module.
constexpr std::size_t kAdfPowerKnob = 1, kAdfDisplay = 2;

class RadioAdf : public HostTest {
 protected:
  host::GaugeInstance& adf = place("RadioStack", "RadioAdf");

  void power(bool on) { host.click(adf, on ? 400 : 355, 80); }
  // Sets both codes before the update, so the text comes from this pair and not an earlier one.
  std::string display(std::uint32_t low, std::uint32_t high) {
    host.sim().set_code(16, low);
    host.sim().set_code(18, high);
    host.update(adf);
    return adf.element(kAdfDisplay).text;
  }
};

TEST_F(RadioAdf, DisplayShowsTheFrequencyOnlyWithThePowerOn) {
  EXPECT_EQ(display(0x0350, 0), "");
  EXPECT_EQ(adf.element(kAdfDisplay).value, 0x0350) << "the token 16 code, whatever the power";
  EXPECT_EQ(adf.element(kAdfPowerKnob).value, 0);
  power(true);
  const struct {
    std::uint32_t low, high;
    const char* text;
  } cases[] = {
      {0x0350, 0x0000, "0350.0"},  // leading zero kept
      {0x0350, 0x0105, "1350.5"},  // thousands and tenths from token 18
      {0x0359, 0x00F0, "0359.0"},  // bits 4-7 of token 18 are not shown
      {0x1350, 0x0000, "0350.0"},  // nor bits 12-15 of token 16
      {0x0A50, 0x0000, "----.-"},  // a digit above 9 never runs past six characters
      {0x0350, 0x000C, "----.-"}, {0xFFFF, 0xFFFF, "----.-"},
  };
  // Token 16 gives hundreds, tens and units from bits 8-11, 4-7 and 0-3. Token 18 gives thousands
  // from bits 8-11 and tenths from bits 0-3, so 0x0350 with 0x0105 reads "1350.5".
  for (const auto& c : cases) EXPECT_EQ(display(c.low, c.high), c.text) << std::hex << c.low;
  EXPECT_EQ(adf.element(kAdfPowerKnob).value, 1);
  power(false);
  EXPECT_EQ(display(0x0350, 0), "");
  EXPECT_EQ(adf.element(kAdfPowerKnob).value, 0);
  EXPECT_TRUE(host_log.events().empty());
}

TEST_F(RadioAdf, DigitAreasStepTheirDigitWithThePowerOffOrOn) {
  const struct {
    int x;
    std::uint32_t event;
    std::uint32_t low, high;  // before the click
    const char* after;
  } cases[] = {
      {180, 0x10070, 0x0350, 0x0000, "0450.0"},  // hundreds
      {195, 0x10071, 0x0350, 0x0000, "0360.0"},  // tens
      {210, 0x10072, 0x0359, 0x0000, "0350.0"},  // units: 9 wraps to 0 without carry
      {245, 0x10395, 0x0350, 0x0109, "1350.0"},  // tenths
      {180, 0x10070, 0x0950, 0x0000, "0050.0"},
  };
  // Power off runs first: the digits still step, but the blank display shows none of it.
  for (bool powered : {false, true}) {
    power(powered);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.after);
      display(c.low, c.high);
      host_log.clear();
      EXPECT_TRUE(host.click(adf, c.x, 30).hit);
      EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{c.event}));
      // Rebuilds the display from the codes the host now holds, so only the one digit that moved
      // should differ.
      EXPECT_EQ(display(host.sim().get_code(16), host.sim().get_code(18)), powered ? c.after : "");
    }
  }
}

TEST_F(RadioAdf, ThousandsDigitAndDecimalPointHaveNoArea) {
  // Points left of the hundreds area at 180, and points between the units at 210 and the tenths at
  // 245, miss.
  for (int x : {165, 175, 225, 239}) EXPECT_FALSE(host.click(adf, x, 30).hit) << x;
  EXPECT_TRUE(host_log.events().empty());
}

constexpr std::size_t kMarkerLamps = 1;

// A lamp's element, the token that lights it, and a point on its button.
struct ButtonLamp {
  const char* name;
  std::size_t element;
  std::uint32_t token;
  int x, y;  // a point on its button
};

const ButtonLamp kButtons[] = {
    {"COM 1", 2, 874, 160, 30}, {"COM 2", 3, 875, 203, 30}, {"NAV 1", 4, 877, 247, 30},
    {"NAV 2", 5, 878, 291, 30}, {"DME", 6, 879, 336, 21},   {"ADF", 7, 880, 426, 30},
    {"MKR", 8, 881, 381, 30},
};

class RadioAudio : public HostTest {
 protected:
  host::GaugeInstance& audio = place("RadioStack", "RadioAudio");

  double lamp(std::size_t element) {
    host.update(audio);
    return audio.element(element).value;
  }
};

TEST_F(RadioAudio, MarkerValueLightsNoneOrOneOfTheThreeLamps) {
  const double frames[] = {-1, 0, 1, 2};  // none, blue, amber, white
  for (int marker = 0; marker <= 3; ++marker) {
    host.sim().set(354, marker);
    EXPECT_EQ(lamp(kMarkerLamps), frames[marker]) << marker;
  }
}

TEST_F(RadioAudio, AButtonLampIsLitOnlyWhileItsVariableIs1) {
  for (const ButtonLamp& b : kButtons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(lamp(b.element), -1);
    host.sim().set(b.token, 1);
    EXPECT_EQ(lamp(b.element), 0);
    for (const ButtonLamp& other : kButtons) {
      if (other.element != b.element) {
        EXPECT_EQ(audio.element(other.element).value, -1) << other.name;
      }
    }
    // Reset, so the next button and the check of the other lamps start from all dark.
    host.sim().set(b.token, 0);
  }
}

TEST_F(RadioAudio, ComButtonsSelectOneComAndTheOthersToggleTheirSource) {
  host_log.clear();
  // kButtons[1] is COM 2 and kButtons[0] is COM 1. Clicking COM 1 twice leaves it selected and COM
  // 2 dark, while each later button is on after one click and off after the next.
  host.click(audio, kButtons[1].x, kButtons[1].y);
  EXPECT_EQ(lamp(2), -1);
  EXPECT_EQ(lamp(3), 0);
  host.click(audio, kButtons[0].x, kButtons[0].y);
  host.click(audio, kButtons[0].x, kButtons[0].y);
  EXPECT_EQ(lamp(2), 0);
  EXPECT_EQ(lamp(3), -1);
  for (std::size_t i = 2; i < std::size(kButtons); ++i) {
    const ButtonLamp& b = kButtons[i];
    host.click(audio, b.x, b.y);
    EXPECT_EQ(lamp(b.element), 0) << b.name;
    host.click(audio, b.x, b.y);
    EXPECT_EQ(lamp(b.element), -1) << b.name;
  }
  // COM 2's event, COM 1's twice, then two of each remaining button's event in kButtons order.
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x103A0, 0x1039F, 0x1039F, 0x10132, 0x10132,
                                                     0x10133, 0x10133, 0x10134, 0x10134, 0x10136,
                                                     0x10136, 0x103AD, 0x103AD}));
  // The host sends these for the clicked areas; none come from the module.
  for (const host::SentEvent& e : host_log.events()) EXPECT_FALSE(e.from_module);
}

TEST_F(RadioAudio, MarkerColumnAreasCarryHelpOnly) {
  for (int y : {20, 40, 60}) EXPECT_FALSE(host.click(audio, 25, y).hit) << y;
  EXPECT_TRUE(host_log.events().empty());
}

}  // namespace
