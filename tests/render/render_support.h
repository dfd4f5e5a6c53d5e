// Helpers of the drawing tests: a panel from configuration text over the
// test module's folder, image comparison that leaves the images of a failure
// behind, and the direction in which a needle was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "host/core/host.h"
#include "host/core/host_log.h"
#include "host/panel/panel.h"
#include "image_diff.h"
#include "render/png.h"

namespace render_test {

// A host whose modules are the real ones (gauges/) and the test module
// (test-gauges/RenderFixture).
class PanelTest : public ::testing::Test {
 protected:
  host::Host host;
  host::HostLog host_log{host};
  std::unique_ptr<host::Panel> panel;

  // A panel from panel.cfg text; RenderFixture is loaded from test-gauges/.
  host::Panel& make_panel(const std::string& text) {
    host::PanelConfig config = host::parse_panel_config_text(text, "test.cfg");
    config.module_folders["RenderFixture"] = "../test-gauges";
    panel = std::make_unique<host::Panel>(host, std::move(config));
    return *panel;
  }
  // Window00 (ident 0) of the size given holding gauge00 at x, y and width.
  host::Panel& one_gauge(const std::string& gauge, int x, int y, int width, int window_w,
                         int window_h) {
    return make_panel(
        "[Window Titles]\nWindow00=Test\n[Window00]\nident=0\nsize_mm=" + std::to_string(window_w) +
        "," + std::to_string(window_h) + "\ngauge00=" + gauge + ", " + std::to_string(x) + ", " +
        std::to_string(y) + ", " + std::to_string(width) + "\n");
  }
  render::Image frame_and_render(std::uint32_t ident = 0) {
    panel->frame({.scope = host::FrameScope::kEveryWindow});
    return panel->render_window(ident);
  }
};

inline int channel_difference(render::Rgba a, render::Rgba b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// Compares two images; on a difference writes FOLDER/NAME-actual.png and
// FOLDER/NAME-diff.png (differing pixels in red), and FOLDER/NAME-expected.png
// unless the expected image is a file there already, and names them in the
// failure.
inline ::testing::AssertionResult same_image(const render::Image& expected,
                                             const render::Image& actual, const std::string& name,
                                             const std::string& folder = "render-failures",
                                             bool expected_on_file = false) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string base = folder + "/" + name;
  render::Image diff;
  const int differing = difference_image(expected, actual, diff);
  const std::string expected_file = base + (expected_on_file ? ".png" : "-expected.png");
  try {
    if (!expected.empty() && !expected_on_file) render::write_png(expected, expected_file);
    if (!actual.empty()) render::write_png(actual, base + "-actual.png");
    if (!diff.empty()) render::write_png(diff, base + "-diff.png");
  } catch (const std::exception&) {
  }
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << expected_file << "; see " << base
         << "-actual.png and " << base << "-diff.png";
}

// The direction, in degrees clockwise from pointing right, of the centroid
// of pixels weighted by `weight`, seen from (cx, cy), using only pixels at
// least `min_radius` away (so the hub does not count). white_direction weighs
// the lowest channel above 80, so coloured and grey pixels do not count.
template <typename Weight>
double direction_of(const render::Image& image, double cx, double cy, double min_radius,
                    Weight weight) {
  double sx = 0, sy = 0, sw = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy < min_radius * min_radius) continue;
      const double w = weight(image.at(x, y));
      sx += w * dx, sy += w * dy, sw += w;
    }
  if (sw == 0) return std::nan("");
  return std::atan2(sy / sw, sx / sw) * 180.0 / 3.14159265358979323846;
}

inline double white_direction(const render::Image& image, double cx, double cy, double min_radius) {
  return direction_of(image, cx, cy, min_radius, [](render::Rgba p) {
    return std::max(0, std::min({p.r, p.g, p.b}) - 80);
  });
}

// Difference of two angles in degrees, folded into (-180, 180].
inline double angle_between(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

}  // namespace render_test
