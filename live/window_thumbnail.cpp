#include "live/window_thumbnail.h"

#include <algorithm>
#include <cmath>

#include "host/panel/panel.h"
#include "host/panel/panel_picture.h"
#include "live/protocol.h"
#include "render/png.h"

namespace live {

ThumbnailSize thumbnail_size(int width, int height) {
  const int longer = std::max({width, height, 1});
  // Small windows are not blown up past what a tab may ask for.
  const int zoom = std::clamp(kThumbnailSidePx * 100 / longer, 1, kMaxZoomPercent);
  const auto side = [&](int units) {
    return std::max(1, static_cast<int>(std::floor(units * (zoom / 100.0) + 0.5)));
  };
  return {zoom, side(width), side(height)};
}

std::string window_thumbnail_png(host::Panel& panel, host::WindowKey key) {
  const host::WindowConfig* w = panel.config().window(key);
  if (!w) return "";
  // A picture of its own: the tabs' pictures are not drawn at this zoom.
  host::PanelPicture picture(panel, thumbnail_size(w->width, w->height).zoom_percent);
  picture.draw_window(key);
  const render::Image* image = picture.window_image(key);
  if (!image || image->width() <= 0 || image->height() <= 0) return "";
  return render::encode_png(image->row(0), image->width(), image->height(),
                            static_cast<std::size_t>(image->width()) * 4);
}

}  // namespace live
