// Icons, moving images, sliders, strings, sprites and black bitmaps as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "render_support.h"

namespace {

// Infinite values go in as out-of-range inputs, to check how the icon, drum and slider treat them.
constexpr double kInf = std::numeric_limits<double>::infinity();

using render::Rgba;
using render_test::angle_between;
using render_test::PanelTest;
using render_test::same_image;
using render_test::white_direction;

// The colour these tests expect wherever an element leaves the gauge face showing.
constexpr Rgba kFace{60, 60, 70, 255};

// Adds a shorthand for writing a simulator variable by token. The RenderFixture gauges used here
// read tokens 904 to 909.
class Elements : public PanelTest {
 protected:
  void set(std::uint32_t token, double v) { host.sim().set(token, v); }
};

// The icon sits at (10, 10) with 20 x 20 frames, so (20, 20) is inside every frame. A fractional
// index picks the frame below it, so 2.7 shows frame 2. But -0.5 shows nothing, so the index is
// not simply cut toward zero. 3 is past the last of three frames, and NaN and minus infinity also
// draw no frame.
TEST_F(Elements, IconShowsFrameOfItsIndexAndNothingForNegativeOrMissingFrames) {
  one_gauge("RenderFixture!Icons", 0, 0, 100, 100, 50);
  struct Case {
    double index;
    Rgba colour;  // at the icon's middle
  };
  for (const Case& c :
       {Case{0, {255, 0, 0, 255}}, Case{1, {0, 255, 0, 255}}, Case{2.7, {0, 0, 255, 255}},
        Case{-1, kFace}, Case{-0.5, kFace}, Case{3, kFace}, Case{1e12, kFace},
        Case{std::nan(""), kFace}, Case{-kInf, kFace}}) {
    set(904, c.index);
    EXPECT_EQ(frame_and_render().at(20, 20), c.colour) << c.index;
  }
  // Drawn again as soon as the index is valid again.
  set(904, 0);
  // An invalid index leaves no lasting state: the next valid index draws at once.
  EXPECT_EQ(frame_and_render().at(20, 20), (Rgba{255, 0, 0, 255}));
}

// The window is 20 x 20 at (40, 10), so (40, 10) and (59, 29) are its corners, and rows 9 and 30
// lie just outside it.
TEST_F(Elements, MovingImageShowsTheCellOfItsValueThroughItsWindow) {
  one_gauge("RenderFixture!Drum", 0, 0, 100, 100, 40);
  auto cell = [](int n) {
    // Each cell has its own grey: cell 0 is 20, cell 4 is 100 and cell 9 is 200, all within a
    // byte.
    const auto level = static_cast<std::uint8_t>(20 * (n + 1));
    return Rgba{level, level, level, 255};
  };
  for (int digit = 0; digit <= 9; ++digit) {
    set(905, digit);
    const render::Image img = frame_and_render();
    EXPECT_EQ(img.at(50, 20), cell(digit)) << digit;
    EXPECT_EQ(img.at(40, 10), cell(digit)) << digit;
    EXPECT_EQ(img.at(59, 29), cell(digit)) << digit;
    EXPECT_EQ(img.at(50, 9), kFace) << "nothing above the window";
    EXPECT_EQ(img.at(50, 30), kFace) << "nothing below the window";
  }
  set(905, 4.5);  // half of cell 4 above half of cell 5
  // At 4.5 the strip stands half a cell on. The upper ten rows of the window (10 to 19) show cell
  // 4 and the lower ten (20 to 29) show cell 5.
  render::Image img = frame_and_render();
  EXPECT_EQ(img.at(50, 12), cell(4));
  EXPECT_EQ(img.at(50, 27), cell(5));
  // Values below 0, including minus infinity and NaN, hold the strip at cell 0; values above 9
  // hold it at cell 9.
  for (double held : {-3.0, -kInf, std::nan("")}) {
    set(905, held);
    EXPECT_EQ(frame_and_render().at(50, 20), cell(0)) << held;
  }
  for (double held : {12.0, kInf}) {
    set(905, held);
    EXPECT_EQ(frame_and_render().at(50, 20), cell(9)) << held;
  }
}

// The knob is 10 x 10 at (10, 10). With 908 at 5 and scale 2 it moves 10 right, to columns 20 to
// 29. With 909 at 3 and scale -1 it moves 3 up, to rows 7 to 16. The four checks test two corners
// and one pixel beyond each edge.
TEST_F(Elements, SliderMovesByValueTimesScale) {
  one_gauge("RenderFixture!Slider", 0, 0, 100, 100, 100);
  const Rgba knob{250, 120, 0, 255};
  set(908, 5);  // 2 pixels right a unit
  set(909, 3);  // 1 pixel up a unit
  render::Image img = frame_and_render();
  EXPECT_EQ(img.at(20, 7), knob);
  EXPECT_EQ(img.at(29, 16), knob);
  EXPECT_EQ(img.at(19, 7), kFace);
  EXPECT_EQ(img.at(20, 17), kFace);
  set(908, std::nan(""));
  set(909, kInf);
  img = frame_and_render();  // no displacement from a non-number; an endless one is off the gauge
  // This only asserts that the gauge stays opaque at (10, 10), the knob's old corner, whatever is
  // drawn there.
  EXPECT_EQ(img.at(10, 10).a, 255);
}

// The display is a four-character box, 120 x 30 at (10, 10), showing token 906 as %04d. The
// readout box below it starts at (10, 50).
TEST_F(Elements, StringDrawsAtMostItsMaximumAndHighlightsTheSelection) {
  host::Panel& p = one_gauge("RenderFixture!Text", 0, 0, 140, 140, 80);
  set(906, 1234);
  // A frame must run first so the element's callback fills its text before it is read or drawn.
  p.frame({.scope = host::FrameScope::kEveryWindow});
  host::ElementState& display = p.gauges()[0]->instance->element(1);
  ASSERT_EQ(display.text, "1234");
  const render::Image four = p.render_window(0);
  // The text is changed without a new frame, so the render uses the stored text as it stands.
  // Matching the four-digit image shows that only four characters are drawn.
  display.text = "12345678";  // longer than its four characters
  EXPECT_TRUE(same_image(four, p.render_window(0), "string-max-chars"));

  // Counts the pixels matching a predicate over the display's box, columns 10 to 129 and rows 10
  // to 39.
  auto count = [](const render::Image& img, auto pred) {
    int n = 0;
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 130; ++x) n += pred(img.at(x, y));
    return n;
  };
  // The display's highlight colour, 0x000000FF, is expected to render red, and its text colour,
  // 0x00FFFFFF, white.
  auto reddish = [](Rgba c) { return c.r > 150 && c.g < 60; };
  auto whitish = [](Rgba c) { return c.r > 150 && c.g > 150; };
  EXPECT_GT(count(four, whitish), 50) << "the digits are drawn";
  EXPECT_EQ(count(four, reddish), 0);
  // Only the selection number in the display's record turns the highlight on. Both colours must
  // then appear, since two of the four digits stay white.
  p.set_selection(5);  // characters 0 and 1 in the highlight colour
  p.frame({.scope = host::FrameScope::kEveryWindow});
  const render::Image selected = p.render_window(0);
  EXPECT_GT(count(selected, reddish), 20);
  EXPECT_GT(count(selected, whitish), 20);
  // Background colour fills the readout's box; black background is transparent.
  EXPECT_EQ(selected.at(11, 51), (Rgba{100, 100, 100, 255}));
  // (11, 11) lies inside the display's box, whose background colour is 0, so the face shows
  // through. (11, 51) lies inside the readout box, which is filled with its 0x00646464 grey.
  EXPECT_EQ(selected.at(11, 11), kFace);
}

// The texture is an arrow pointing up, so at rotation 0 the white arrow points at -90 degrees. A
// positive rotation turns it counter-clockwise: 90 points left (180) and -90 points right (0).
TEST_F(Elements, SpriteTurnsCounterClockwiseAboutItsCentreInsideItsWindow) {
  one_gauge("RenderFixture!Sprite", 0, 0, 200, 200, 200);
  struct Case {
    double rotation;
    double pointing;  // degrees clockwise from pointing right
  };
  for (const Case c : {Case{0, -90}, Case{90, 180}, Case{-90, 0}, Case{45, -135}, Case{180, 90}}) {
    set(907, c.rotation);
    const render::Image img = frame_and_render();
    EXPECT_NEAR(angle_between(white_direction(img, 100, 100, 8), c.pointing), 0, 1.0) << c.rotation;
    // (52, 52) lies inside the square around the round window at (50, 50), but outside the circle
    // itself.
    EXPECT_EQ(img.at(52, 52), kFace) << "outside the round window";
    EXPECT_EQ(img.at(125, 125), (Rgba{0, 0, 120, 255})) << "texture inside the window";
  }
}

// Gauges stacked over a dial must leave the dial's render identical, so black pixels show what
// lies beneath.
TEST_F(Elements, BlackGaugeLeavesWhatLiesUnderItUnchanged) {
  const std::string under =
      "[Window Titles]\nWindow00=Test\n[Window00]\nident=0\nsize_mm=220,220\n"
      "gauge00=RenderFixture!Dial, 10, 10, 200\n";
  make_panel(under);
  // Sets the dial's table needle between up (0) and right (50), so any covering would change
  // visible needle pixels.
  host.sim().set(901, 30);
  const render::Image expected = frame_and_render();
  for (const std::string over :
       {"RenderFixture!Black, 20, 20, 120", "RenderFixture!Black, 0, 0, 50",
        "EngineSwitches!Toggle10, 60, 60, 90", "EngineSwitches!ToggleOpen, 0, 0, 220"}) {
    // Each case rebuilds the whole panel with the dial and one more gauge line.
    make_panel(under + "gauge01=" + over + "\n");
    EXPECT_TRUE(same_image(expected, frame_and_render(), "black-gauge")) << over;
  }
}

}  // namespace
