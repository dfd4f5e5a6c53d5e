// Failure keys through the test module's Failing gauge (one key per element,
// see render_fixture.cpp) and the real modules' failure lists.
#include "host/core/failures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/sim_vars.h"
#include "render_support.h"

namespace {

constexpr render::Rgba kFace{60, 60, 70, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
constexpr std::size_t kHeldNeedle = 2;  // tree index in Failing

// Every test builds a panel holding only the Failing gauge. with_failed then replaces the host's
// failed key set and tick count and returns a fresh render, so each call sees exactly the keys
// passed to it.
class Failures : public render_test::PanelTest {
 protected:
  Failures() {
    one_gauge("RenderFixture!Failing", 0, 0, 200, 200, 200);
    host.sim().set(901, 50);  // the unsteady needle points right
    host.sim().set(904, 0);   // both icons red
  }
  render::Image with_failed(std::set<std::uint32_t> keys, double ticks = 0) {
    host.failed_keys = std::move(keys);
    host.sim().set(gauge::var::kTickCount, ticks);
    return frame_and_render();
  }
  // Gives the direction of the white needle around the pivot, in degrees clockwise from right.
  double unsteady_needle_direction(const render::Image& image) {
    return render_test::white_direction(image, 100.5, 100.5, 10);
  }
};

// Key 32 belongs to the icon at (10, 10). Its green child at (10, 40) carries no key of its own,
// yet it disappears with its parent.
TEST_F(Failures, DeadHidesTheElementAndItsChildren) {
  const render::Image working = with_failed({});
  EXPECT_EQ(working.at(15, 15), kRed);
  EXPECT_EQ(working.at(15, 45), kGreen);
  const render::Image dead = with_failed({32});
  EXPECT_EQ(dead.at(15, 15), kFace);
  EXPECT_EQ(dead.at(15, 45), kFace);
  EXPECT_EQ(dead.at(45, 15), kRed) << "the other icon carries another key";
}

// The unpowered icon's red frame 0, at full 255, drops to 64, about a quarter (255 / 4 = 63.75).
TEST_F(Failures, UnpoweredDrawsAQuarterOfTheBrightnessInAnyLight) {
  EXPECT_EQ(with_failed({33}).at(45, 15), (render::Rgba{64, 0, 0, 255}));
  panel->set_light(render::LightLevel::kNight);  // the icon is luminous: the light changes nothing
  EXPECT_EQ(with_failed({33}).at(45, 15), (render::Rgba{64, 0, 0, 255}));
}

// On the held needle's table, token 902 at 0 points up and at 100 points down. The needle is read
// before the failure; it stays put while key 34 is set, even though the value changed. After
// repair it swings the whole 180 degrees to 100.
TEST_F(Failures, HeldKeepsTheLastUpdateUntilRepaired) {
  host.sim().set(902, 0);
  with_failed({});
  host::GaugeDrawer& drawer = *panel->gauges()[0]->drawer;
  const double before = drawer.needle_angle(kHeldNeedle);
  host.sim().set(902, 100);
  with_failed({34});
  EXPECT_EQ(drawer.needle_angle(kHeldNeedle), before);
  with_failed({});
  EXPECT_NEAR(render_test::angle_between(drawer.needle_angle(kHeldNeedle), before), 180, 1e-6);
}

// With 901 at 50 the needle points right (0 degrees). Under key 31 its direction swings 4 degrees
// each way with the tick count: 0 and 2 give 0, 1 and 5 give 4, 3 and -1 give -4, a period of four
// ticks. Without the key it stays at 0.
TEST_F(Failures, UnsteadySwingsTheNeedleWithTheTickCount) {
  struct Case {
    double ticks, degrees;
  } const cases[] = {{0, 0}, {1, 4}, {2, 0}, {3, -4}, {5, 4}, {-1, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_NEAR(unsteady_needle_direction(with_failed({31}, c.ticks)), c.degrees, 1.0);
    EXPECT_NEAR(unsteady_needle_direction(with_failed({}, c.ticks)), 0, 1.0);
  }
}

// Names match exactly in lower case. Numbers must be whole decimals from 1 to 4294967295, so zero,
// a sign, overflow, empty text and trailing letters all fail. An unnamed key's name is its own
// number.
TEST(FailureKeys, NamesAndNumbers) {
  EXPECT_EQ(host::failure_key("vacuum"), 2u);
  EXPECT_EQ(host::failure_key("electrical"), 20u);
  EXPECT_EQ(host::failure_key("31"), 31u);
  EXPECT_EQ(host::failure_key("4294967295"), 4294967295u);
  for (const char* bad : {"0", "-1", "4294967296", "", "Vacuum", "2x"})
    EXPECT_FALSE(host::failure_key(bad)) << bad;
  EXPECT_EQ(host::failure_name(2), "vacuum");
  EXPECT_EQ(host::failure_name(31), "31");
}

// Gathers each key from every element of the default panel, reading each failure list up to a key
// of 0. It requires at least ten keys, each with a real name.
TEST(FailureKeys, EveryKeyTheModulesCarryHasAName) {
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  std::set<std::uint32_t> carried;
  for (auto& g : panel.gauges())
    for (const host::ElementState& s : g->instance->elements())
      for (const gauge::FailureRecord* f = s.record->failures; f && f->key != 0; ++f)
        carried.insert(f->key);
  EXPECT_GE(carried.size(), 10u);
  for (std::uint32_t key : carried)
    EXPECT_NE(host::failure_name(key), std::to_string(key)) << "key " << key << " has no name";
}

}  // namespace
