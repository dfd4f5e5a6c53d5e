// Lettering around the panel's knobs, levers and dials: every word inside its
// bitmap and clear of the part it names, in every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art_support.h"

namespace {

using art_test::brightness;

struct Point {
  int x, y;
};

// The shown pixels of a bitmap farther than `radius` from a centre.
std::vector<Point> shown_beyond(const render::Image& img, double cx, double cy, double radius) {
  std::vector<Point> out;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, y).a != 0 && std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius)
        out.push_back({x, y});
  return out;
}

// A word cut off by the bitmap's edge leaves pixels on that edge.
int on_edge(const render::Image& img, const std::vector<Point>& pixels) {
  int n = 0;
  for (const Point& p : pixels)
    n += p.x == 0 || p.y == 0 || p.x == img.width() - 1 || p.y == img.height() - 1;
  return n;
}

TEST(Lettering, TransponderModeKnobShowsEveryWordWithTheKnobsPositionLit) {
  constexpr double kKnobX = 52, kKnobY = 42, kKnobAndMarks = 23;
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("RadioStack"));
  for (int position = 0; position < 5; ++position) {  // OFF, SBY, ON, ALT, TEST
    SCOPED_TRACE("frame " + std::to_string(position));
    const render::Image* img = bitmaps.get(309 + position);
    ASSERT_NE(img, nullptr);
    const std::vector<Point> letters = shown_beyond(*img, kKnobX, kKnobY, kKnobAndMarks);
    EXPECT_GT(letters.size(), 150u);
    EXPECT_EQ(on_edge(*img, letters), 0);
    // the lit word stands where the knob points: left, upper left, up, ...
    double sx = 0, sy = 0;
    int lit = 0;
    for (const Point& p : letters)
      if (brightness(*img, p.x, p.y) >= 200) {
        sx += p.x + 0.5 - kKnobX;
        sy += p.y + 0.5 - kKnobY;
        ++lit;
      }
    ASSERT_GT(lit, 15);
    const double bearing = art_test::degrees(std::atan2(sx, -sy));
    EXPECT_NEAR(bearing, -90 + 45 * position, 15);
  }
}

TEST(Lettering, KeySwitchPositionsLieWithinTheirFrames) {
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("EngineSwitches"));
  for (int frame = 0; frame < 5; ++frame) {  // OFF, R, L, BOTH, START
    SCOPED_TRACE("frame " + std::to_string(frame));
    const render::Image* img = bitmaps.get(386 + frame);
    ASSERT_NE(img, nullptr);
    const std::vector<Point> letters = shown_beyond(*img, 100, 110, 58);
    EXPECT_GT(letters.size(), 200u);
    EXPECT_EQ(on_edge(*img, letters), 0);
  }
}

TEST(Lettering, FuelOffStandsClearOfTheSelectorDialsRing) {
  constexpr double kDialX = 171, kDialY = 190, kRingOuter = 112;
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("SystemsPanel"));
  const render::Image* placard = bitmaps.get(320);
  ASSERT_NE(placard, nullptr);
  int red = 0, touching = 0;
  for (int y = 0; y < placard->height(); ++y)
    for (int x = 0; x < placard->width(); ++x) {
      const render::Rgba p = placard->at(x, y);
      if (p.a == 0 || p.r < 150 || p.g > 100 || p.b > 100) continue;
      ++red;
      touching += std::hypot(x + 0.5 - kDialX, y + 0.5 - kDialY) < kRingOuter + 4;
    }
  EXPECT_GT(red, 100);
  EXPECT_EQ(touching, 0);
}

// The lever's frames are drawn over the placard at the same corner.
TEST(Lettering, CarbHeatPlacardWordsStayClearOfTheLeverInEveryFrame) {
  constexpr int kGap_px = 3;
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("SystemsPanel"));
  const render::Image* placard = bitmaps.get(304);
  ASSERT_NE(placard, nullptr);
  for (int frame = 0; frame < 2; ++frame) {  // off, on
    SCOPED_TRACE("frame " + std::to_string(frame));
    const render::Image* lever = bitmaps.get(306 + frame);
    ASSERT_NE(lever, nullptr);
    int letters = 0, covered = 0;
    for (int y = 0; y < placard->height(); ++y)
      for (int x = 0; x < placard->width(); ++x) {
        if (brightness(*placard, x, y) < 200) continue;
        ++letters;
        bool near_lever = false;
        for (int dy = -kGap_px; dy <= kGap_px && !near_lever; ++dy)
          for (int dx = -kGap_px; dx <= kGap_px && !near_lever; ++dx)
            near_lever = brightness(*lever, x + dx, y + dy) > 0;
        covered += near_lever;
      }
    EXPECT_GT(letters, 500);
    EXPECT_EQ(covered, 0);
  }
}

// The altimeter draws the card 1.1 times its size with its middle at face
// point (154, 156); the window's inner edge (x 229) shows the card's radius 68.
TEST(Lettering, BaroCardNumbersStartOutsideTheWindowsInnerEdge) {
  constexpr double kWindowInnerEdge = (229 - 154) / 1.1;
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("FlightInstruments"));
  const render::Image* card = bitmaps.get(309);
  ASSERT_NE(card, nullptr);
  int marks = 0, cut = 0;
  for (int y = 0; y < card->height(); ++y)
    for (int x = 0; x < card->width(); ++x) {
      if (brightness(*card, x, y) < 150) continue;
      ++marks;
      cut += std::hypot(x + 0.5 - card->width() / 2.0, y + 0.5 - card->height() / 2.0) <
             kWindowInnerEdge + 1;
    }
  EXPECT_GT(marks, 1000);
  EXPECT_EQ(cut, 0);
}

}  // namespace
