// A gauge that is one static image with one click area over it: the shape of
// the window toggle gauges and of the panel light click spot.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"

namespace engine_systems {

struct ClickImageGauge {
  gauge::GaugeHeader header;
  gauge::StaticImageElement image;
  gauge::ElementHeader* elements[2];
  gauge::MouseRect mouse[4];
};

// `self` is the gauge being defined: its records point at one another.
constexpr ClickImageGauge make_click_image_gauge(ClickImageGauge& self, const char* name,
                                                 std::uint32_t default_width_mm,
                                                 std::int32_t bitmap, std::uint32_t help_id,
                                                 const gauge::MouseRect& click_area) {
  using namespace gauge;
  return ClickImageGauge{
      .header = make_gauge_header(name, self.elements, default_width_mm, self.mouse),
      .image = {.common = {.kind = kStaticImage,
                           .resource_id = bitmap,
                           .gauge = &self.header,
                           .image_flags = kImageFlag1}},
      .elements = {&self.image.common, nullptr},
      .mouse = {mouse_whole_gauge(help_id), click_area, mouse_end_parent(), mouse_end()},
  };
}

// A square click area at the corner whose handler does the work.
constexpr ClickImageGauge make_click_image_gauge(ClickImageGauge& self, const char* name,
                                                 std::uint32_t default_width_mm,
                                                 std::int32_t bitmap, std::int32_t click_size_px,
                                                 gauge::MouseHandler on_click) {
  using namespace gauge;
  return make_click_image_gauge(
      self, name, default_width_mm, bitmap, 0,
      mouse_handler(0, 0, click_size_px, click_size_px, kCursorHand, kMouseLeftPress, on_click));
}

}  // namespace engine_systems
