// The shape of the switch and control gauges: a background with icons drawn
// over it, and click areas inside one whole-gauge parent that carries the help id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"

namespace gauge {

template <std::size_t Icons, std::size_t Areas>
struct IconGaugeSpec {
  const char* name;
  std::uint32_t width_mm;
  std::uint32_t help_id;
  std::int32_t background;
  IconSpec icons[Icons];
  std::array<MouseRect, Areas> areas;  // children of the whole-gauge parent
};

template <std::size_t Icons, std::size_t Areas>
struct IconGauge {
  GaugeHeader header;
  StaticImageElement background;
  IconElement icons[Icons];
  ElementHeader* roots[2];
  ElementHeader* background_children[Icons + 1];
  MouseRecords<Areas + 3> mouse;
};

template <std::size_t Icons, std::size_t Areas>
constexpr IconGauge<Icons, Areas> make_icon_gauge(IconGauge<Icons, Areas>& self,
                                                  const IconGaugeSpec<Icons, Areas>& s) {
  IconGauge<Icons, Areas> g{};
  g.header = make_gauge_header(s.name, self.roots, s.width_mm, self.mouse.items);
  g.background = make_image(&self.header, self.background_children, {.bitmap = s.background});
  for (std::size_t i = 0; i < Icons; ++i) {
    g.icons[i] = make_icon(&self.header, nullptr, s.icons[i]);
    g.background_children[i] = &self.icons[i].common;
  }
  g.roots[0] = &self.background.common;
  g.mouse = gauge_mouse_areas(s.help_id, s.areas);
  return g;
}

}  // namespace gauge
