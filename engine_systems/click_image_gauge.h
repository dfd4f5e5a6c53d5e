// A gauge that is one static image with one click area over it: the shape of
// the window toggle gauges and of the panel light click spot.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"

namespace engine_systems {

struct ClickImageGauge {
  gauge::GaugeHeader header;
  gauge::StaticImageElement image;
  gauge::ElementHeader* elements[2];
  gauge::MouseRecords<4> mouse;
};

// `self` is the gauge being defined: its records point at one another.
constexpr ClickImageGauge make_click_image_gauge(ClickImageGauge& self, const char* name,
                                                 std::uint32_t default_width_mm,
                                                 std::int32_t bitmap, std::uint32_t help_id,
                                                 const gauge::MouseRect& click_area) {
  using namespace gauge;
  return ClickImageGauge{
      .header = make_gauge_header(name, self.elements, default_width_mm, self.mouse.items),
      .image = make_image(&self.header, nullptr, {.bitmap = bitmap}),
      .elements = {&self.image.common, nullptr},
      .mouse = gauge_mouse_areas(help_id, click_area),
  };
}

}  // namespace engine_systems
