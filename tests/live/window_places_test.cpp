// Where the page first puts a floating window, from its configuration.
#include "live/window_places.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(LiveWindowPlaces, ConfiguredPlacesWithinTheMainWindow) {
  host::WindowConfig screen;
  screen.width = 1400;
  screen.height = 800;
  // Each case places a 400 by 400 window on the 1400 by 800 screen: top right x is 1400 - 400 =
  // 1000 and centre y is (800 - 400) / 2 = 200. A window_pos is a fraction of the screen and wins
  // over position, so {0.25, 0.5} gives 350, 400; negative results stop at 0, and the far-out x
  // stops at kMaxWindowUnits while y stays 3 * 800 = 2400.
  const struct {
    const char* what;
    int position;
    std::optional<host::ScreenFraction> window_pos;
    int x, y;
  } cases[] = {
      {"top left", 0, {}, 0, 0},
      {"top centre", 1, {}, 500, 0},
      {"top right", 2, {}, 1000, 0},
      {"centre", 4, {}, 500, 200},
      {"bottom right", 8, {}, 1000, 400},
      {"window_pos before position", 8, host::ScreenFraction{0.25, 0.5}, 350, 400},
      {"window_pos off the screen's top left", -1, host::ScreenFraction{-0.5, -2}, 0, 0},
      {"window_pos far out", -1, host::ScreenFraction{1e300, 3}, host::kMaxWindowUnits, 2400},
      {"nothing: the cascade", -1, {}, 40 + 28 * 3, 40 + 28 * 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::WindowConfig w;
    w.width = 400;
    w.height = 400;
    w.position = c.position;
    w.window_pos = c.window_pos;
    // The third argument drives the cascade: with position -1 and no window_pos, both coordinates
    // are 40 + 28 * 3.
    const live::WindowPlace place = live::window_place(w, screen, 3);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
  }
  // A window larger than the screen keeps its corner on the screen.
  host::WindowConfig tall;
  tall.width = 620;
  tall.height = 910;
  tall.position = 8;
  // Bottom right would put the top edge at 800 - 910 = -110, so y is held at 0 while x still lands
  // at 1400 - 620 = 780.
  const live::WindowPlace place = live::window_place(tall, screen, 0);
  EXPECT_EQ(place.x, 780);
  EXPECT_EQ(place.y, 0);
}

}  // namespace
