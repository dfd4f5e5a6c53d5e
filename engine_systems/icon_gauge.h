// The shape of the switch and control gauges: a background with icons drawn
// over it, and click areas inside one whole-gauge parent that carries the help id.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/module_var.h"

namespace engine_systems {

// Describes one icon of the gauge; every field except first_bitmap and frames has a default.
struct IconSpec {
  std::int32_t first_bitmap;  // frame k is first_bitmap + k
  std::uint32_t frames;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t image_flags = gauge::kImageFlag3;
  std::uint32_t token = 0;  // without a callback, the frame shown
  gauge::IconCallback callback = nullptr;
  const gauge::FailureRecord* failures = nullptr;
  std::uint32_t switch_mode = 0;
};

// Fills the icon's common header from the spec and binds its token; owner is the gauge header the
// element belongs to.
constexpr gauge::IconElement make_icon(const gauge::GaugeHeader* owner, const IconSpec& icon) {
  using namespace gauge;
  return IconElement{.common = {.kind = kIcon,
                                .resource_id = icon.first_bitmap,
                                .position_x = icon.x,
                                .position_y = icon.y,
                                .gauge = owner,
                                .failures = icon.failures,
                                .image_flags = icon.image_flags},
                     .source = bind_var(icon.token),
                     .switch_mode = icon.switch_mode,
                     .frame_count = icon.frames,
                     .callback = icon.callback};
}

// Holds what a caller writes; make_icon_gauge turns it into the records of an IconGauge of the
// same sizes.
template <std::size_t Icons, std::size_t Areas>
struct IconGaugeSpec {
  const char* name;
  std::uint32_t width_mm;
  std::uint32_t help_id;
  std::int32_t background;
  IconSpec icons[Icons];
  gauge::MouseRect areas[Areas];  // children of the whole-gauge parent
};

// Holds the records the host reads. They refer to one another by address, so the object is only
// correct when built in place through make_icon_gauge.
template <std::size_t Icons, std::size_t Areas>
struct IconGauge {
  gauge::GaugeHeader header;
  gauge::StaticImageElement background;
  gauge::IconElement icons[Icons];
  gauge::ElementHeader* roots[2];
  // Has Icons entries plus a null end.
  gauge::ElementHeader* background_children[Icons + 1];
  // Laid out as the whole-gauge parent, then the Areas click areas, then the end of that parent,
  // then the list end: with Areas = 3 these fill indices 0, 1 to 3, 4 and 5.
  gauge::MouseRect mouse[Areas + 3];
};

template <std::size_t Icons, std::size_t Areas>
constexpr IconGauge<Icons, Areas> make_icon_gauge(IconGauge<Icons, Areas>& self,
                                                  const IconGaugeSpec<Icons, Areas>& s) {
  using namespace gauge;
  // Value-initialised, so roots[1] and background_children[Icons] stay null and end their lists.
  IconGauge<Icons, Areas> g{};
  g.header = make_gauge_header(s.name, self.roots, s.width_mm, self.mouse);
  g.background = {.common = {.kind = kStaticImage,
                             .resource_id = s.background,
                             .gauge = &self.header,
                             .children = self.background_children,
                             .image_flags = kImageFlag1}};
  for (std::size_t i = 0; i < Icons; ++i) {
    g.icons[i] = make_icon(&self.header, s.icons[i]);
    // Addresses are taken in self, the object this result is copied into, and not in the local g.
    g.background_children[i] = &self.icons[i].common;
  }
  // The background is the only root; the icons hang under it as its children.
  g.roots[0] = &self.background.common;
  g.mouse[0] = mouse_whole_gauge(s.help_id);
  for (std::size_t i = 0; i < Areas; ++i) g.mouse[i + 1] = s.areas[i];
  g.mouse[Areas + 1] = mouse_end_parent();
  g.mouse[Areas + 2] = mouse_end();
  return g;
}

// A left click that sends an event, or calls a handler, with the hand cursor.
constexpr gauge::MouseRect click_event(std::int32_t x, std::int32_t y, std::int32_t width,
                                       std::int32_t height, std::uint32_t event_id) {
  return gauge::mouse_event(x, y, width, height, gauge::kCursorHand, gauge::kMouseLeftPress,
                            event_id);
}

// Builds the same hand-cursor left click as click_event, but the area calls handler instead of
// sending an event.
constexpr gauge::MouseRect click_handler(std::int32_t x, std::int32_t y, std::int32_t width,
                                         std::int32_t height, gauge::MouseHandler handler) {
  return gauge::mouse_handler(x, y, width, height, gauge::kCursorHand, gauge::kMouseLeftPress,
                              handler);
}

}  // namespace engine_systems
