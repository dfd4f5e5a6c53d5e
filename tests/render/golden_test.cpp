// Pictures pinned by golden images: each element kind of the test module
// drawn at its gauge's own size and scaled, compared pixel for pixel with the
// PNG files checked in beside this test (copied to render-golden/ in the build
// folder). scripts/record-golden.sh draws them anew on purpose, into the source
// folder; a difference leaves NAME-actual.png and NAME-diff.png beside the
// build folder's copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "png_read.h"
#include "render_support.h"

#ifndef PANEL_GOLDEN_SOURCE_DIR
#define PANEL_GOLDEN_SOURCE_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

const char* const kGoldenFolder = "render-golden";
constexpr double kScaled = 0.65;  // of the gauge's own width

bool recording() {
  const char* v = std::getenv("PANEL_GOLDEN_RECORD");
  return v && std::string(v) == "1";
}

// Draws a gauge of the test module through the bench's command line, by way
// of a file named after the picture (tests may run side by side).
render::Image render_gauge(const std::string& gauge, const std::vector<std::string>& options,
                           int width, const std::string& name) {
  const fs::path file = fs::path("golden-renders") / (name + ".png");
  std::vector<std::string> args = {
      "render-gauge", "RenderFixture!" + gauge, "--gauges", "test-gauges", "--out", file.string()};
  args.insert(args.end(), options.begin(), options.end());
  if (width > 0) args.insert(args.end(), {"--width", std::to_string(width)});
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_cli(args, out, err), 0) << err.str();
  render::Image image = render_test::read_png(file.string());
  fs::remove(file);
  return image;
}

// Compares a picture with its golden image, or records it anew.
void check_golden(const std::string& name, const render::Image& image) {
  const fs::path golden = fs::path(kGoldenFolder) / (name + ".png");
  if (recording()) {
    render::write_png(image, (fs::path(PANEL_GOLDEN_SOURCE_DIR) / (name + ".png")).string());
    fs::create_directories(kGoldenFolder);
    render::write_png(image, golden.string());
    return;
  }
  const render::Image expected = render_test::read_png(golden.string());
  if (expected.empty()) {
    ADD_FAILURE() << "no golden image " << golden.string()
                  << "; draw it with scripts/record-golden.sh";
    return;
  }
  EXPECT_TRUE(render_test::same_image(expected, image, name, kGoldenFolder, true));
}

TEST(GoldenImages, EachElementKindAtItsOwnSizeAndScaled) {
  struct Case {
    const char* gauge;  // and the element kinds it holds
    std::vector<std::string> options;
  } const cases[] = {
      {"Clickable", {}},                                                      // static images
      {"Dial", {"--set", "901=50", "--set", "902=250", "--set", "903=100"}},  // needles
      {"Icons", {"--set", "904=1"}},
      {"Drum", {"--set", "905=4.5"}},                       // moving image
      {"Text", {"--set", "906=1234", "--selection", "5"}},  // strings, highlight
      {"Sprite", {"--set", "907=30"}},
      {"Slider", {"--set", "908=3", "--set", "909=2"}},
      {"Black", {}},  // black is transparent
  };
  for (const Case& c : cases) {
    const render::Image own =
        render_gauge(c.gauge, c.options, 0, std::string(c.gauge) + "-own-size");
    ASSERT_FALSE(own.empty()) << c.gauge;
    const int scaled_width = static_cast<int>(std::lround(own.width() * kScaled));
    const std::pair<std::string, render::Image> renders[] = {
        {std::string(c.gauge) + "-own-size", own},
        {std::string(c.gauge) + "-scaled",
         render_gauge(c.gauge, c.options, scaled_width, std::string(c.gauge) + "-scaled")}};
    for (const auto& [name, image] : renders) check_golden(name, image);
  }
}

// The panel at night and under failures (render/lighting.h,
// host/core/failures.h): the Text gauge's luminous strings on its face, and the
// Failing gauge's elements, each with a failure key of its own.
TEST(GoldenImages, NightAndEachFailureAction) {
  const std::vector<std::string> failing = {"--set", "901=50", "--set", "902=50", "--set", "904=1"};
  auto with = [](std::vector<std::string> options, const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
  };
  struct Case {
    const char* name;
    const char* gauge;
    std::vector<std::string> options;
  } const cases[] = {
      {"Text-night", "Text", {"--set", "906=1234", "--light", "night"}},
      {"Text-night-panel-lights",
       "Text",
       {"--set", "906=1234", "--set", "10=1", "--light", "night"}},
      {"Text-dusk", "Text", {"--set", "906=1234", "--light", "dusk"}},
      {"Text-dusk-panel-lights", "Text", {"--set", "906=1234", "--set", "10=1", "--light", "dusk"}},
      {"Failing-none", "Failing", failing},
      {"Failing-dead", "Failing", with(failing, {"--fail", "32"})},
      {"Failing-unsteady", "Failing", with(failing, {"--fail", "31", "--set", "1=1"})},
      {"Failing-unpowered", "Failing", with(failing, {"--fail", "33"})},
  };
  for (const Case& c : cases) {
    const render::Image image = render_gauge(c.gauge, c.options, 0, c.name);
    ASSERT_FALSE(image.empty()) << c.name;
    check_golden(c.name, image);
  }
}

// The comparer on a deliberately changed image: it fails, and leaves the
// actual image and the difference where its message says.
TEST(GoldenImages, ADifferenceIsReportedWithTheActualAndDiffImagesWritten) {
  const std::string folder = "golden-comparer-test";
  fs::remove_all(folder);
  render::Image expected(6, 4, render::Rgba{10, 20, 30, 255});
  render::Image changed = expected;
  changed.set(2, 1, render::Rgba{200, 0, 0, 255});
  EXPECT_TRUE(render_test::same_image(expected, expected, "same", folder, true));
  EXPECT_FALSE(fs::exists(folder + "/same-diff.png"));

  const ::testing::AssertionResult r =
      render_test::same_image(expected, changed, "changed", folder, true);
  ASSERT_FALSE(r);
  const std::string message = r.message();
  EXPECT_NE(message.find("1 pixels differ"), std::string::npos) << message;
  const render::Image diff = render_test::read_png(folder + "/changed-diff.png");
  ASSERT_EQ(diff.width(), 6);
  EXPECT_EQ(diff.at(2, 1), (render::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(diff.at(0, 0), (render::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(render_test::read_png(folder + "/changed-actual.png"), changed);
  EXPECT_NE(message.find(folder + "/changed-diff.png"), std::string::npos) << message;
  fs::remove_all(folder);
}

}  // namespace
