// The artwork's colour rules: bitmaps meant to show nothing are black
// throughout, and the VFR panel's set stays dim.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art_support.h"

namespace {

using art_test::brightness;

// Pure black is transparent to the host, so any pixel with non-zero alpha counts as shown and
// fails the test.
TEST(BitmapColours, BitmapsThatShowNothingAreBlackThroughout) {
  const std::vector<std::pair<const char*, std::vector<int>>> black = {
      {"NavInstruments", {320, 322}},
      {"FlightInstrumentsVfr", {400}},
      {"PanelViews", {272}},
  };
  host::Host host;
  for (const auto& [module, numbers] : black) {
    host::ModuleBitmaps bitmaps(host.load_module(module));
    for (int n : numbers) {
      SCOPED_TRACE(std::string(module) + " bitmap " + std::to_string(n));
      const render::Image* img = bitmaps.get(n);
      ASSERT_NE(img, nullptr);
      int shown = 0;
      for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x) shown += img->at(x, y).a != 0;
      EXPECT_EQ(shown, 0);
    }
  }
}

// Tries every number from 1 to 1023 and skips those the module lacks. brightness is the strongest
// channel, so a limit of 155 bounds all three channels of each opaque pixel.
TEST(BitmapColours, VfrSetHasNoChannelAbove155AndShowsEveryPicture) {
  host::Host host;
  host::ModuleBitmaps bitmaps(host.load_module("FlightInstrumentsVfr"));
  for (int n = 1; n < 1024; ++n) {
    const render::Image* img = bitmaps.get(n);
    if (!img) continue;
    SCOPED_TRACE("bitmap " + std::to_string(n));
    int brightest = 0, shown = 0;
    for (int y = 0; y < img->height(); ++y)
      for (int x = 0; x < img->width(); ++x) {
        brightest = std::max(brightest, brightness(*img, x, y));
        shown += img->at(x, y).a != 0;
      }
    EXPECT_LE(brightest, 155);
    // Bitmap 400 is expected to be fully transparent by the test above, so it is exempt.
    if (n != 400) {
      EXPECT_GT(shown, 0);  // the dimmed pictures are still there
    }
  }
}

// Round faces are opaque all over their dial: black, which the host leaves
// transparent, appears only outside the case.
TEST(BitmapColours, DialFacesHaveNoTransparentPixelInside) {
  // Centre and radius in pixels of the dial inside the bitmap.
  struct Face {
    const char* module;
    int number;
    double cx, cy, r;
  };
  const Face faces[] = {
      {"FlightInstruments", 256, 155.5, 151.5, 140}, {"FlightInstruments", 272, 151.5, 151.5, 145},
      {"FlightInstruments", 288, 151, 151, 145},     {"FlightInstruments", 304, 149.5, 150.5, 145},
      {"FlightInstruments", 337, 151, 151, 145},     {"FlightInstruments", 384, 150, 150, 145},
      {"NavInstruments", 304, 150, 150, 145},        {"NavInstruments", 352, 150, 150, 145},
      {"NavInstruments", 336, 154.5, 148.5, 145},
  };
  host::Host host;
  for (const Face& f : faces) {
    SCOPED_TRACE(std::string(f.module) + " bitmap " + std::to_string(f.number));
    host::ModuleBitmaps bitmaps(host.load_module(f.module));
    const render::Image* img = bitmaps.get(f.number);
    ASSERT_NE(img, nullptr);
    int holes = 0;
    for (int y = 0; y < img->height(); ++y)
      for (int x = 0; x < img->width(); ++x)
        if (std::hypot(x + 0.5 - f.cx, y + 0.5 - f.cy) <= f.r) holes += img->at(x, y).a == 0;
    EXPECT_EQ(holes, 0);
  }
}

}  // namespace
