// The mouse-area list shared by every instrument: the whole face with its
// help id, the zoom area where the build has one, a setting knob of two
// halves where the instrument has one, then the ends of group and list.
#pragma once

#include <cstdint>

#include "frame/mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// A square knob in a group with its help id; its left half sends the
// decrease event, its right half the increase event.
struct Knob {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t size_px = 0;
  std::uint32_t help_id = 0;
  std::uint32_t mouse_flags = 0;  // repeat while held, or one event per click
  std::uint32_t left_event = 0;
  std::uint32_t right_event = 0;
};

constexpr auto knob_group(const Knob& k) {
  return gauge::mouse_group(k.x, k.y, k.size_px, k.size_px, k.help_id,
                            gauge::knob_halves({.width = k.size_px / 2,
                                                .height = k.size_px,
                                                .mouse_flags = k.mouse_flags,
                                                .down_event = k.left_event,
                                                .up_event = k.right_event}));
}

template <ZoomArea Zoom, class... Parts>
constexpr auto instrument_mouse_areas(std::uint32_t help_id, const Parts&... parts) {
  return gauge::gauge_mouse_areas(help_id, zoom_records<Zoom>(), parts...);
}

// The list of an instrument without knob; a type of its own so that the
// build's zoom area can be read back from a gauge's type.
template <ZoomArea Zoom>
struct PlainMouseAreas : decltype(instrument_mouse_areas<Zoom>(0)) {};

template <ZoomArea Zoom>
constexpr PlainMouseAreas<Zoom> plain_mouse_areas(std::uint32_t help_id) {
  return {instrument_mouse_areas<Zoom>(help_id)};
}

template <ZoomArea Zoom>
using KnobMouseAreas = decltype(instrument_mouse_areas<Zoom>(0, knob_group(Knob{})));

}  // namespace instruments
