// RadioComSW and RadioAdfSW through the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

constexpr std::size_t kLever = 1;

class RadioSwitches : public HostTest {
 protected:
  double lever(host::GaugeInstance& g) {
    host.update(g);
    return g.element(kLever).value;
  }
};

// The lever shows its own last position, not the host's selection.
TEST_F(RadioSwitches, ComSwitchSelectsOnEveryClickAndKeepsItsOwnPosition) {
  host::GaugeInstance& sw = place("RadioStack", "RadioComSW");
  host::GaugeInstance& audio = place("RadioStack", "RadioAudio");
  EXPECT_EQ(lever(sw), 1) << "up (COM 1) from load";
  const struct {
    int y;
    std::uint32_t event;
    double lever;
  } clicks[] = {
      {5, 0x1039F, 1}, {5, 0x1039F, 1}, {30, 0x103A0, 0}, {38, 0x103A0, 0}, {0, 0x1039F, 1}};
  for (const auto& c : clicks) {
    host_log.clear();
    EXPECT_TRUE(host.click(sw, 10, c.y).hit);
    ASSERT_EQ(host_log.events().size(), 1u);
    EXPECT_EQ(host_log.events()[0].id, c.event);
    EXPECT_EQ(host_log.events()[0].value, 0u);
    EXPECT_TRUE(host_log.events()[0].from_module);
    EXPECT_EQ(lever(sw), c.lever);
    EXPECT_EQ(host.sim().get(874), c.lever);
  }
  host.click(audio, 203, 30);  // COM 2 on the audio panel
  EXPECT_EQ(host.sim().get(875), 1);
  EXPECT_EQ(lever(sw), 1);
  EXPECT_FALSE(host.click(sw, 10, 19).hit) << "the row between the halves";
  EXPECT_FALSE(host.click(sw, 24, 5).hit);
}

// The switch and the audio panel's ADF button send the same toggle, so
// either flips both the lever and the button lamp.
TEST_F(RadioSwitches, AdfSwitchLeverFollowsTheHostsAdfAudio) {
  host::GaugeInstance& sw = place("RadioStack", "RadioAdfSW");
  host::GaugeInstance& audio = place("RadioStack", "RadioAudio");
  constexpr std::size_t kAdfLamp = 7;
  EXPECT_EQ(lever(sw), 0);
  EXPECT_TRUE(host.click(sw, 12, 38).hit);
  EXPECT_EQ(lever(sw), 1);
  host.update(audio);
  EXPECT_EQ(audio.element(kAdfLamp).value, 0);
  host.click(audio, 426, 30);
  EXPECT_EQ(lever(sw), 0);
  host.update(audio);
  EXPECT_EQ(audio.element(kAdfLamp).value, -1);
  EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{0x10136, 0x10136}));
  EXPECT_FALSE(host_log.events()[0].from_module);
  EXPECT_TRUE(host_log.calls().empty());
}

}  // namespace
