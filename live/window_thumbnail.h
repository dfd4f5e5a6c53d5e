// A window's small picture for the start page, drawn by the bench from the
// panel as it is: each gauge as its last frame left it (a window not shown
// yet, as its gauges stand placed).
#pragma once

#include <string>

#include "host/core/windows.h"

namespace host {
class Panel;
}

namespace live {

// The longer side of a window's small picture, in pixels: a phone's grid
// shows it at half that, at pixel ratio 2 or more.
inline constexpr int kThumbnailSidePx = 240;

struct ThumbnailSize {
  int zoom_percent = 0;
  int width = 0, height = 0;
};
// The zoom and size of a `width` x `height` window's small picture.
ThumbnailSize thumbnail_size(int width, int height);

// The PNG of a window's small picture; "" for a window the panel lacks.
std::string window_thumbnail_png(host::Panel& panel, host::WindowKey key);

}  // namespace live
