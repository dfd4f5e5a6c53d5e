// Builders for mouse-area lists. A list is put together from records and
// groups of records: `gauge_mouse_areas` wraps its parts in the whole-gauge
// parent and ends the list, `mouse_group` wraps its parts in a parent box.
// Boxes are relative to the enclosing parent's corner.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"
#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/record_array.h"

namespace gauge {

template <std::size_t N>
using MouseRecords = RecordArray<MouseRect, N>;

namespace detail {

template <class Part>
constexpr std::size_t records_in() {
  if constexpr (std::is_same_v<Part, MouseRect>)
    return 1;
  else
    return sizeof(Part) / sizeof(MouseRect);
}

}  // namespace detail

// The records of the parts, in order; a part is one record or an array of them.
template <class... Parts>
constexpr auto mouse_records(const Parts&... parts) {
  MouseRecords<(std::size_t{0} + ... + detail::records_in<Parts>())> out{};
  std::size_t next = 0;
  auto put = [&](const auto& part) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(part)>, MouseRect>)
      out[next++] = part;
    else
      for (const MouseRect& r : part) out[next++] = r;
  };
  (put(parts), ...);
  return out;
}

// A parent box around its parts; without parts it only carries the help id.
template <class... Parts>
constexpr auto mouse_group(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                           std::uint32_t help_id, const Parts&... parts) {
  return mouse_records(mouse_parent(x, y, width, height, help_id), parts..., mouse_end_parent());
}

// A gauge's whole list: the whole-gauge parent with the gauge's help id around
// its parts, then the end of the list.
template <class... Parts>
constexpr auto gauge_mouse_areas(std::uint32_t help_id, const Parts&... parts) {
  return mouse_records(mouse_whole_gauge(help_id), parts..., mouse_end_parent(), mouse_end());
}

// A left click with the hand cursor that sends an event, or calls a handler.
constexpr MouseRect click_event(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, std::uint32_t event_id) {
  return mouse_event(x, y, width, height, kCursorHand, kMouseLeftPress, event_id);
}

constexpr MouseRect click_handler(std::int32_t x, std::int32_t y, std::int32_t width,
                                  std::int32_t height, MouseHandler handler) {
  return mouse_handler(x, y, width, height, kCursorHand, kMouseLeftPress, handler);
}

// Shows the panel window if hidden and hides it if shown, giving back the host's result.
template <std::uint32_t Ident>
std::int32_t GAUGE_CALL toggle_window(MousePoint*, std::uint32_t) {
  return host::panel_window_toggle(Ident);
}

template <std::uint32_t Ident>
constexpr MouseRect window_toggle_area(std::int32_t x, std::int32_t y, std::int32_t width,
                                       std::int32_t height) {
  return click_handler(x, y, width, height, toggle_window<Ident>);
}

// A knob of two halves side by side: the left one turns it down (down-arrow
// cursor), the right one up; each sends its event or calls its handler.
struct KnobHalves {
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;           // of each half
  std::int32_t gap = 0;                         // between the halves
  std::uint32_t mouse_flags = kMouseLeftPress;  // one turn per click, or repeat while held
  std::uint32_t down_event = 0, up_event = 0;
  MouseHandler down_handler = nullptr, up_handler = nullptr;
};

constexpr MouseRecords<2> knob_halves(const KnobHalves& k) {
  MouseRect down{.type = kMouseChild,
                 .x = k.x,
                 .y = k.y,
                 .width = k.width,
                 .height = k.height,
                 .cursor = kCursorDownArrow,
                 .flags = k.mouse_flags,
                 .event_id = k.down_event,
                 .handler = k.down_handler};
  MouseRect up = down;
  up.x = k.x + k.width + k.gap;
  up.cursor = kCursorUpArrow;
  up.event_id = k.up_event;
  up.handler = k.up_handler;
  return {down, up};
}

}  // namespace gauge
