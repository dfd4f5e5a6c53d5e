// The click-to-zoom area of an instrument: a click on the face toggles the
// panel window that shows the instrument enlarged. A build without zoom
// windows declares no such area.
#pragma once

#include <cstdint>

#include "frame/mouse_areas.h"

namespace instruments {

struct ZoomArea {
  std::uint32_t window_ident = 0;  // 0: the build has no zoom area on this gauge
  std::int32_t width_px = 0;
};

inline constexpr ZoomArea kNoZoom{};
inline constexpr std::int32_t kZoomAreaHeightPx = 230;  // ends above every knob

constexpr ZoomArea zoom_window(std::uint32_t ident, std::int32_t width_px = 300) {
  return ZoomArea{.window_ident = ident, .width_px = width_px};
}

// The zoom area's record, or none.
template <ZoomArea Zoom>
constexpr auto zoom_records() {
  if constexpr (Zoom.window_ident != 0)
    return gauge::MouseRecords<1>{
        gauge::window_toggle_area<Zoom.window_ident>(0, 0, Zoom.width_px, kZoomAreaHeightPx)};
  else
    return gauge::MouseRecords<0>{};
}

}  // namespace instruments
