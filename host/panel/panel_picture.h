// The compositor: a panel's windows drawn at a zoom (100% for renders), each
// window's ground (its colour and background bitmap) with its gauges' draw
// lists over it, kept between frames and redrawn only where a gauge changed.
// One picture per zoom that something looks at.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/core/draw_elements.h"
#include "render/canvas.h"
#include "render/draw_list.h"

namespace host {

class Panel;
struct PlacedGauge;
struct WindowConfig;

// A rectangle of a window at some zoom.
struct WindowPatch {
  WindowKey ident = 0;  // the window's key (host/core/windows.h)
  render::PixelRect rect;
};

class PanelPicture {
 public:
  PanelPicture(Panel& panel, int zoom_percent);
  int zoom_percent() const { return zoom_percent_; }
  double scale() const { return scale_; }

  // Records a gauge's drawing (an index into panel.gauges()) at this zoom
  // from the state its last update left: the panel's frame calls it between
  // the gauge's callbacks 10 and 11. The window's pixels change only when a
  // rectangle of it is drawn.
  void record_gauge(std::size_t gauge);
  bool has_gauge(std::size_t gauge) const {
    return gauge < gauge_lists_.size() && gauge_lists_[gauge].recorded;
  }
  // The commands last recorded for a gauge, clipped to its window.
  const render::DrawList& gauge_commands(std::size_t gauge) const;

  // Draws a whole window anew (shown now, or first seen at this zoom).
  WindowPatch draw_window(WindowKey ident);
  // Forgets a hidden window's pixels and its gauges' drawings.
  void drop_window(WindowKey ident);
  // A gauge moved or resized in place (`was`: its placement before, window
  // units): its drawing is recorded again, and the window is redrawn where
  // it was and where it is now with the next redraw_gauges.
  void gauge_moved(std::size_t gauge, const host::Placement& was);
  bool has_window(WindowKey ident) const { return canvases_.count(ident) != 0; }
  // Redraws the rectangles of the changed gauges (indices into
  // panel.gauges()) in windows that this picture holds, and those of gauges
  // moved since the last redraw; overlapping rectangles of one window are
  // drawn once, as their bounding box. Returns the rectangles whose pixels
  // changed, each shrunk to the pixels that did.
  std::vector<WindowPatch> redraw_gauges(const std::vector<std::size_t>& changed);

  // The commands that draw a whole window, for another executor: its ground,
  // then its gauges' drawings.
  void window_commands(WindowKey ident, render::DrawList& out);

  // A window's pixels and size at this zoom.
  const render::Image* window_image(WindowKey ident) const;
  // The pixels of a patch as packed RGBA rows, straight (not premultiplied)
  // alpha, as a browser's ImageData wants them.
  void copy_patch(const WindowPatch& patch, std::vector<std::uint8_t>& out) const;

  // Size of a window at this zoom.
  int width_of(const WindowConfig& w) const;
  int height_of(const WindowConfig& w) const;

 private:
  host::Placement placement(const PlacedGauge& g) const;
  render::PixelRect gauge_rect(const PlacedGauge& g) const;
  render::PixelRect changed_within(const render::Image& image, const render::PixelRect& r) const;
  render::PixelRect gauge_rect(const PlacedGauge& g, const host::Placement& at_units) const;
  void record_ground(const WindowConfig& w, const render::PixelRect& area, render::DrawList& list);
  void draw(WindowKey ident, const render::PixelRect& area);
  const render::Image* scaled_background(const WindowConfig& w);

  Panel* panel_;
  int zoom_percent_;
  double scale_;
  std::map<WindowKey, render::Image> canvases_;
  std::vector<std::uint8_t> before_;  // a rectangle's pixels before it is redrawn
  // Window backgrounds at this zoom, scaled once.
  std::map<WindowKey, render::Image> backgrounds_;
  render::DrawList list_;
  // Each gauge's commands, clipped to its window at this zoom.
  struct GaugeList {
    render::DrawList commands;
    bool recorded = false;
  };
  std::vector<GaugeList> gauge_lists_;
  // Rectangles of windows to redraw with the next redraw_gauges: where
  // gauges moved in place were, and are.
  std::map<WindowKey, std::vector<render::PixelRect>> moved_;
};

}  // namespace host
