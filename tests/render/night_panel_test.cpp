// The shipped panel at night as a pilot sees it, measured on the pictures
// that ./run.sh draws (dist/panel.png and dist/panel-night.png): the cruise
// flight state by day, and at night with the panel lights on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "host/panel/panel.h"
#include "png_read.h"

namespace {

namespace fs = std::filesystem;

// The flight states, copied beside the tests by the build.
const std::string kStates = "render-states/";

// With the panel lights on, the whole picture is at most this bright
// against the day's, and the white markings of a dial at least this many
// times as bright as its black face.
constexpr double kNightOverDayAtMost = 0.35;
constexpr double kMarkingsOverFaceAtLeast = 3;
// With them off, markings this little brighter than their face cannot be
// read; a display's lit digits are at least this bright.
constexpr double kUnreadableContrast = 12;
constexpr double kGlowingLuma = 96;
constexpr long long kGlowingPixelsAtLeast = 50;
// At most one glowing pixel in this many is an edge.
constexpr long long kGlowingPerBlendedEdge = 10;
// Day brightness (0 to 255) of a white marking and of a black face; a
// marking is also nearly grey.
constexpr double kMarkingDayLuma = 180, kFaceDayLuma = 50;
constexpr int kMarkingGreyness = 40;
// Of a dial gauge's width, the radius inside its bezel.
constexpr double kFaceRadius = 0.4;

double luma(render::Rgba c) { return (77.0 * c.r + 150.0 * c.g + 29.0 * c.b) / 256; }

double mean_luma(const render::Image& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += luma(image.at(x, y));
  return sum / (static_cast<double>(image.width()) * image.height());
}

// The main window drawn by `panel_bench render` from these scenario lines.
render::Image main_window(const std::vector<std::string>& more, const std::string& name) {
  const std::string file = "night-renders/" + name + ".png";
  std::vector<std::string> args = {"render",
                                   "--panel",
                                   "default",
                                   "--gauges",
                                   "gauges",
                                   "--scenario",
                                   kStates + "flight_state.txt",
                                   "--main",
                                   file};
  args.insert(args.end(), more.begin(), more.end());
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_cli(args, out, err), 0) << err.str();
  render::Image image = render_test::read_png(file);
  fs::remove(file);
  return image;
}

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where the main window shows a gauge of this name.
Rect gauge_rect(const std::string& gauge_name) {
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  for (const auto& g : panel.gauges())
    if (g->window->ident == panel.config().main_window().ident &&
        g->config->name.gauge == gauge_name)
      return Rect{g->at.x, g->at.y, g->width, g->height};
  ADD_FAILURE() << "no gauge " << gauge_name << " in the main window";
  return {};
}

// The mean brightness, in another picture, of a dial's white markings and of
// its black face, told apart on the day picture.
struct Dial {
  double markings = 0, face = 0;
};
Dial dial(const render::Image& day, const render::Image& seen, const Rect& r) {
  double markings = 0, face = 0;
  long long n_markings = 0, n_face = 0;
  const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
  const double radius = r.width * kFaceRadius;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
      const render::Rgba c = day.at(x, y);
      const int greyness = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      if (luma(c) >= kMarkingDayLuma && greyness <= kMarkingGreyness) {
        markings += luma(seen.at(x, y));
        ++n_markings;
      } else if (luma(c) <= kFaceDayLuma) {
        face += luma(seen.at(x, y));
        ++n_face;
      }
    }
  EXPECT_GT(n_markings, 100);
  EXPECT_GT(n_face, 1000);
  return Dial{markings / static_cast<double>(std::max(1LL, n_markings)),
              face / static_cast<double>(std::max(1LL, n_face))};
}

TEST(NightPanel, DarkPanelWithLitMarkingsAndGlowingDisplays) {
  fs::create_directories("night-renders");
  const render::Image day = main_window({}, "day");
  const render::Image lit = main_window({"--scenario", kStates + "night.txt"}, "night");
  const render::Image dark =
      main_window({"--scenario", kStates + "night.txt", "--set", "10=0"}, "night-dark");
  ASSERT_FALSE(day.empty());
  ASSERT_EQ(lit.width(), day.width());
  ASSERT_EQ(dark.width(), day.width());

  const double day_luma = mean_luma(day), lit_luma = mean_luma(lit);
  EXPECT_LE(lit_luma, kNightOverDayAtMost * day_luma)
      << "night " << lit_luma << " against the day's " << day_luma;

  for (const char* gauge : {"Asi", "Altimetro"}) {
    SCOPED_TRACE(gauge);
    const Rect r = gauge_rect(gauge);
    const Dial by_lamps = dial(day, lit, r);
    const Dial unlit = dial(day, dark, r);
    EXPECT_GE(by_lamps.markings, kMarkingsOverFaceAtLeast * by_lamps.face)
        << "markings " << by_lamps.markings << ", face " << by_lamps.face;
    std::cout << gauge << " at night: markings " << by_lamps.markings << ", face " << by_lamps.face
              << "; without the panel lights " << unlit.markings << " and " << unlit.face
              << " (by day " << dial(day, day, r).markings << " and " << dial(day, day, r).face
              << ")\n";
    EXPECT_LT(unlit.markings - unlit.face, kUnreadableContrast)
        << "markings " << unlit.markings << ", face " << unlit.face;
  }

  // Whatever still shows in the dark shows its own light, as by day, and the
  // radio stack's lamps and the ADF's display are among it.
  auto glowing_in = [&](const Rect& r) {
    long long glowing = 0, changed = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        if (luma(dark.at(x, y)) >= kGlowingLuma) {
          ++glowing;
          if (dark.at(x, y) != day.at(x, y) || lit.at(x, y) != day.at(x, y)) ++changed;
        }
    // Only their edges, blended with the dark around them, may differ.
    EXPECT_LE(changed * kGlowingPerBlendedEdge, glowing) << changed << " of " << glowing;
    return glowing;
  };
  glowing_in(Rect{0, 0, day.width(), day.height()});
  EXPECT_GT(glowing_in(gauge_rect("radioMain")), kGlowingPixelsAtLeast) << "lamps";
  EXPECT_GT(glowing_in(gauge_rect("RadioAdf")), kGlowingPixelsAtLeast) << "display";
  std::cout << "night with the panel lights: " << lit_luma / day_luma
            << " of the day's mean brightness\n";
  fs::remove_all("night-renders");
}

}  // namespace
