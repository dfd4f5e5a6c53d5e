// The mouse-area list shared by every instrument: the whole face with its
// help id, the zoom area where the build has one, a setting knob of two
// halves where the instrument has one, then the ends of group and list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "instruments/zoom_area.h"

namespace instruments {

// A square knob; its left half sends the decrease event, its right half the
// increase event.
struct Knob {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t size_px = 0;
  std::uint32_t help_id = 0;
  std::uint32_t mouse_flags = 0;  // repeat while held, or one event per click
  std::uint32_t left_event = 0;
  std::uint32_t right_event = 0;
};

constexpr std::size_t instrument_mouse_records(ZoomArea zoom, bool has_knob) {
  return 3 + (zoom.window_ident != 0 ? 1 : 0) + (has_knob ? 4 : 0);
}

template <ZoomArea Zoom>
using PlainMouseAreas = std::array<gauge::MouseRect, instrument_mouse_records(Zoom, false)>;

template <ZoomArea Zoom>
using KnobMouseAreas = std::array<gauge::MouseRect, instrument_mouse_records(Zoom, true)>;

template <ZoomArea Zoom>
constexpr PlainMouseAreas<Zoom> plain_mouse_areas(std::uint32_t help_id) {
  using namespace gauge;
  if constexpr (Zoom.window_ident != 0)
    return {mouse_whole_gauge(help_id), zoom_area_record<Zoom>(), mouse_end_parent(), mouse_end()};
  else
    return {mouse_whole_gauge(help_id), mouse_end_parent(), mouse_end()};
}

template <ZoomArea Zoom>
constexpr KnobMouseAreas<Zoom> knob_mouse_areas(std::uint32_t help_id, Knob knob) {
  using namespace gauge;
  const std::int32_t half = knob.size_px / 2;
  const MouseRect knob_records[4] = {
      mouse_parent(knob.x, knob.y, knob.size_px, knob.size_px, knob.help_id),
      mouse_event(0, 0, half, knob.size_px, kCursorDownArrow, knob.mouse_flags, knob.left_event),
      mouse_event(half, 0, half, knob.size_px, kCursorUpArrow, knob.mouse_flags, knob.right_event),
      mouse_end_parent(),
  };
  if constexpr (Zoom.window_ident != 0)
    return {mouse_whole_gauge(help_id),
            zoom_area_record<Zoom>(),
            knob_records[0],
            knob_records[1],
            knob_records[2],
            knob_records[3],
            mouse_end_parent(),
            mouse_end()};
  else
    return {mouse_whole_gauge(help_id),
            knob_records[0],
            knob_records[1],
            knob_records[2],
            knob_records[3],
            mouse_end_parent(),
            mouse_end()};
}

}  // namespace instruments
