// The COM 2 transceiver of radioMain: displays, power knob, standby steps,
// transfer and the transfer button's spring-back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "radio_main_fixture.h"

namespace {

using namespace radio_test;

class Com2 : public RadioMainTest {
 protected:
  void tune_host(std::uint32_t in_use, std::uint32_t standby) {
    host.sim().set_code(870, in_use);
    host.sim().set_code(871, standby);
  }
  // Holds a step area for a press and `repeats` repeats; the codes sent.
  std::vector<std::uint32_t> hold(Point area, int repeats) {
    host_log.clear();
    press(area);
    for (int i = 0; i < repeats; ++i) host.repeat();
    host.release();
    for (const host::SentEvent& e : host_log.events()) {
      EXPECT_EQ(e.id, 0x1038Bu);
      EXPECT_TRUE(e.from_module);
    }
    return event_values();
  }
};

using Codes = std::vector<std::uint32_t>;

TEST_F(Com2, PowerKnobShowsAndBlanksBothDisplays) {
  tune_host(0x2000, 0x3597);
  EXPECT_EQ(text(kCom2InUse), "");
  EXPECT_EQ(radio.element(kCom2Standby).text, "");
  EXPECT_EQ(radio.element(kCom2InUse).value, 0x2000) << "the code, whatever the power";
  click(kCom2PowerOn);
  EXPECT_EQ(text(kCom2InUse), "120.00");
  EXPECT_EQ(radio.element(kCom2Standby).text, "135.97");
  EXPECT_EQ(radio.element(kCom2Standby).value, 0x3597);
  EXPECT_EQ(radio.element(kCom2PowerKnob).value, 1);
  click(kCom2PowerOn);
  EXPECT_EQ(shown(kCom2PowerKnob), 1);
  click(kCom2PowerOff);
  EXPECT_EQ(text(kCom2Standby), "");
  EXPECT_EQ(radio.element(kCom2PowerKnob).value, 0);
  EXPECT_TRUE(host_log.events().empty());
}

// No code may run past the six characters: a digit above 9 shows dashes.
TEST_F(Com2, EveryCodeFitsTheDisplay) {
  click(kCom2PowerOn);
  const struct {
    std::uint32_t code;
    const char* text;
  } examples[] = {{0x1800, "118.00"}, {0x0000, "100.00"}, {0x11800, "118.00"},
                  {0xA000, "---.--"}, {0x12F5, "---.--"}, {0xFFFF, "---.--"}};
  for (const auto& e : examples) {
    tune_host(e.code, e.code);
    EXPECT_EQ(text(kCom2InUse), e.text) << std::hex << e.code;
    EXPECT_EQ(radio.element(kCom2Standby).text, e.text) << std::hex << e.code;
  }
  for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
    host.sim().set_code(871, code);
    const std::string shown_text = text(kCom2Standby);
    const bool decimal =
        (code & 0xF) <= 9 && (code >> 4 & 0xF) <= 9 && (code >> 8 & 0xF) <= 9 && (code >> 12) <= 9;
    ASSERT_EQ(shown_text.size(), 6u) << std::hex << code;
    ASSERT_EQ(shown_text == "---.--", !decimal) << std::hex << code;
  }
}

TEST_F(Com2, HoldingAStepAreaSendsOneCodePerRepeatWithTheBandWrapAndNoCarry) {
  const struct {
    Point area;
    std::uint32_t standby;
    Codes sent;
  } cases[] = {
      {kStandbyWholeUp, 0x3450, {0x3550, 0x1850, 0x1950}},
      {kStandbyWholeDown, 0x1925, {0x1825, 0x3525, 0x3425}},
      {kStandbyFractUp, 0x2295, {0x2297, 0x2200, 0x2202}},
      {kStandbyFractDown, 0x2202, {0x2200, 0x2297, 0x2295}},
  };
  host::GaugeInstance* g = &radio;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.standby));
    // A fresh module for each case: its first step reads the host's standby.
    host.unload_module(g->module());
    g = &place("RadioStack", "radioMain");
    host.sim().set_code(871, c.standby);
    host_log.clear();
    host.press(*g, c.area.x, c.area.y);
    host.repeat();
    host.repeat();
    host.release();
    EXPECT_EQ(event_values(), c.sent);
    EXPECT_EQ(host.sim().get_code(871), c.sent.back());
  }
}

// Power off blanks the displays only.
TEST_F(Com2, WithThePowerOffStepsAndTransferStillSend) {
  tune_host(0x2000, 0x2250);
  EXPECT_EQ(hold(kStandbyFractUp, 1), (Codes{0x2252, 0x2255}));
  host_log.clear();
  click(kTransfer);
  ASSERT_EQ(host_log.events().size(), 1u);
  EXPECT_EQ(host_log.events()[0].id, 0x1038Cu);
  EXPECT_EQ(host_log.events()[0].value, 1u);
  EXPECT_EQ(host.sim().get_code(870), 0x2255u);
  EXPECT_EQ(host.sim().get_code(871), 0x2000u);
  EXPECT_EQ(text(kCom2InUse), "");
  EXPECT_EQ(radio.element(kCom2Standby).text, "");
  EXPECT_EQ(hold(kStandbyWholeUp, 0), (Codes{0x2100})) << "the copy follows the transfer";
}

// The copy takes the in-use code read just before the swap, so it does not
// depend on when the host carries the swap out.
TEST_F(Com2, AStepAfterATransferStartsFromTheInUseCodeReadBeforeTheSwap) {
  tune_host(0x2000, 0x2250);
  host_log.clear();
  click(kTransfer);
  EXPECT_EQ(call_texts(),
            (std::vector<std::string>{"lookup_var(870)", "trigger_key_event(66444)"}));
  host.sim().set_code(871, 0x3000);  // a host that has not shown the swap yet
  EXPECT_EQ(hold(kStandbyFractUp, 0), (Codes{0x2002}));
}

// Seeding: the first step after loading starts from the standby frequency the
// radio shows; from then on the module's copy leads, so that held steps build
// on each other even when the host shows a step later.
TEST_F(Com2, TheFirstStepStartsFromTheShownStandbyAndLaterStepsFromTheCopy) {
  tune_host(0x2000, 0x2250);
  host_log.clear();
  click(kStandbyWholeUp);
  EXPECT_EQ(call_texts(),
            (std::vector<std::string>{"lookup_var(871)", "trigger_key_event(66443)"}));
  EXPECT_EQ(event_values(), (Codes{0x2350}));
  host.sim().set_code(871, 0x2250);  // the host still shows the old standby
  host_log.clear();
  click(kStandbyWholeUp);
  EXPECT_EQ(call_texts(), (std::vector<std::string>{"trigger_key_event(66443)"}));
  EXPECT_EQ(event_values(), (Codes{0x2450}));
}

TEST_F(Com2, TransferButtonShowsPressedForFiveCountsThenSpringsBack) {
  host.sim().set(1, 100);
  EXPECT_EQ(shown(kTransferButton), 0);
  click(kTransfer);
  for (double t : {100.0, 102.0, 104.0, 104.9}) EXPECT_EQ(shown_at(t, kTransferButton), 1) << t;
  EXPECT_EQ(shown_at(105, kTransferButton), 0);
  EXPECT_EQ(shown_at(106, kTransferButton), 0);
  click(kTransfer);
  EXPECT_EQ(shown_at(200, kTransferButton), 1) << "a new press times from its own mark";
  EXPECT_EQ(shown_at(204, kTransferButton), 1);
  EXPECT_EQ(shown_at(212, kTransferButton), 0);
}

TEST_F(Com2, ASecondClickWhilePressedReleasesAtOnceAndSwapsAgain) {
  tune_host(0x2000, 0x2250);
  click(kTransfer);
  EXPECT_EQ(shown_at(10, kTransferButton), 1);
  click(kTransfer);
  EXPECT_EQ(shown_at(11, kTransferButton), 0);
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x1038C, 0x1038C}));
  EXPECT_EQ(host.sim().get_code(870), 0x2000u);
  EXPECT_EQ(host.sim().get_code(871), 0x2250u);
  EXPECT_EQ(hold(kStandbyWholeDown, 0), (Codes{0x2150}));
}

}  // namespace
