// The click-to-zoom area of an instrument: a click on the face toggles the
// panel window that shows the instrument enlarged. A build without zoom
// windows declares no such area.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/host_services.h"
#include "frame/module.h"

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

template <std::uint32_t WindowIdent>
std::int32_t GAUGE_CALL toggle_zoom_window(gauge::MousePoint*, std::uint32_t) {
  return gauge::host::panel_window_toggle(WindowIdent);
}

template <ZoomArea Zoom>
constexpr gauge::MouseRect zoom_area_record() {
  static_assert(Zoom.window_ident != 0);
  return gauge::mouse_handler(0, 0, Zoom.width_px, kZoomAreaHeightPx, gauge::kCursorHand,
                              gauge::kMouseLeftPress, toggle_zoom_window<Zoom.window_ident>);
}

}  // namespace instruments
