// Unloading RadioStack and loading it again gives the module's state its
// initial values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radio_main_fixture.h"

namespace {

using namespace radio_test;

class RadioStackLifecycle : public RadioMainTest {};

TEST_F(RadioStackLifecycle, ReloadingStartsFromTheInitialState) {
  // Codes 870 and 871 are the variables the two radioMain strings read, and 16 is the one the ADF
  // string reads, as the records test lists them; they are set before the loop so that both passes
  // start from the same inputs.
  host.sim().set_code(870, 0x2000);
  host.sim().set_code(871, 0x2250);
  host.sim().set_code(16, 0x0350);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Pass 0 uses the radio the fixture already placed; pass 1 places a fresh radioMain after pass
    // 0 unloaded the module, so its state can only come from the reload.
    host::GaugeInstance& main = pass == 0 ? radio : place("RadioStack", "radioMain");
    host::GaugeInstance& adf = place("RadioStack", "RadioAdf");
    host::GaugeInstance& com_sw = place("RadioStack", "RadioComSW");
    host.update(main);
    host.update(adf);
    host.update(com_sw);
    for (std::size_t knob : {kCom1Knob, kNav1Knob, kModeKnob, kCom2PowerKnob, kTransferButton})
      EXPECT_EQ(main.element(knob).value, 0) << knob;
    EXPECT_EQ(main.element(kReplyLamp).value, -1);
    EXPECT_EQ(main.element(kCom2Standby).text, "");
    EXPECT_EQ(adf.element(2).text, "");
    EXPECT_EQ(com_sw.element(1).value, 1);
    host_log.clear();
    host.click(main, kStandbyWholeUp.x, kStandbyWholeUp.y);
    EXPECT_EQ(call_texts(),
              (std::vector<std::string>{"lookup_var(871)", "trigger_key_event(66443)"}))
        << "the standby copy is taken afresh";
    // Restored to its starting value so that the later checks and the next pass read the same
    // standby code.
    host.sim().set_code(871, 0x2250);

    // Change every piece of state, then unload.
    for (Point p : {kCom1KnobUp, kNav1KnobUp, kModeUp, kModeUp, kCom2PowerOn, kTransfer})
      host.click(main, p.x, p.y);
    host.click(adf, 400, 80);
    host.click(com_sw, 10, 30);
    // Variable 1 is the tick count the transponder timers read; setting it makes the updates below
    // evaluate them.
    host.sim().set(1, 5);
    host.update(main);
    host.update(adf);
    host.update(com_sw);
    // Two mode-up clicks from OFF leave the knob at 2, and 0 is the lit value of the reply lamp.
    EXPECT_EQ(main.element(kModeKnob).value, 2);
    EXPECT_EQ(main.element(kReplyLamp).value, 0);
    EXPECT_EQ(main.element(kTransferButton).value, 1);
    EXPECT_EQ(adf.element(2).text, "0350.0");
    EXPECT_EQ(com_sw.element(1).value, 0);
    // The clicks may have changed codes 870 and 871, so they are set again after the unload to
    // give pass 1 the same inputs as pass 0.
    host.unload_module(main.module());
    host.sim().set_code(870, 0x2000);
    host.sim().set_code(871, 0x2250);
  }
}

}  // namespace
