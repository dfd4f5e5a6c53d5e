// The panel's picture as the browser sees it: every shown window drawn at a
// zoom, kept between frames, and redrawn only where a gauge's drawn values
// changed. One picture per zoom that some browser tab uses.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "host/panel/panel.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/fonts.h"

namespace live {

// A rectangle of a window at some zoom, with its pixels (RGBA, rows packed).
struct WindowPatch {
  std::uint32_t ident = 0;
  render::PixelRect rect;
};

// Which placed gauges drew something different since the last look: a
// gauge's element values, texts and needle angles after its update, what
// the active failures do to its elements, and the tick count for an
// element that a failure makes unsteady.
class GaugeChanges {
 public:
  // Whether the drawn state of a gauge (an index into panel.gauges())
  // differs from the last look at it; a gauge seen for the first time counts
  // as changed.
  bool check(host::Panel& panel, std::size_t gauge);

 private:
  struct Drawn {
    std::vector<std::uint64_t> numbers;
    std::string texts;
    bool known = false;
  };
  std::vector<Drawn> last_;
  Drawn scratch_;
};

class ZoomedPicture {
 public:
  ZoomedPicture(host::Panel& panel, render::FontLibrary& fonts, int zoom_percent);
  int zoom_percent() const { return zoom_percent_; }
  double scale() const { return scale_; }

  // Records a gauge's drawing (an index into panel.gauges()) at this zoom
  // from the state its last update left: the live frame calls it between the
  // gauge's callbacks 10 and 11. The window's pixels change only when a
  // rectangle of it is drawn.
  void record_gauge(std::size_t gauge);
  bool has_gauge(std::size_t gauge) const {
    return gauge < gauge_lists_.size() && gauge_lists_[gauge].recorded;
  }

  // Draws a whole window anew (shown now, or first seen at this zoom).
  WindowPatch draw_window(std::uint32_t ident);
  // Forgets a hidden window's pixels and its gauges' drawings.
  void drop_window(std::uint32_t ident);
  bool has_window(std::uint32_t ident) const { return canvases_.count(ident) != 0; }
  // Redraws the rectangles of the changed gauges (indices into
  // panel.gauges()) in windows that this picture holds; overlapping
  // rectangles of one window are drawn once, as their bounding box.
  std::vector<WindowPatch> redraw_gauges(const std::vector<std::size_t>& changed);

  // A window's pixels and size at this zoom.
  const render::Image* window_image(std::uint32_t ident) const;
  // The pixels of a patch as packed RGBA rows, straight (not premultiplied)
  // alpha, as the page's ImageData wants them.
  void copy_patch(const WindowPatch& patch, std::vector<std::uint8_t>& out) const;

  // Size of a window at this zoom.
  int width_of(const host::WindowConfig& w) const;
  int height_of(const host::WindowConfig& w) const;

 private:
  render::Placement placement(const host::PlacedGauge& g) const;
  render::PixelRect gauge_rect(const host::PlacedGauge& g) const;
  void draw(std::uint32_t ident, const render::PixelRect& area);
  const render::Image* scaled_background(const host::WindowConfig& w);

  host::Panel* panel_;
  [[maybe_unused]] render::FontLibrary* fonts_;
  int zoom_percent_;
  double scale_;
  std::map<std::uint32_t, render::Image> canvases_;
  // Window backgrounds at this zoom, scaled once.
  std::map<std::uint32_t, render::Image> backgrounds_;
  render::DrawList list_;
  // Each gauge's commands, clipped to its window at this zoom.
  struct GaugeList {
    render::DrawList commands;
    bool recorded = false;
  };
  std::vector<GaugeList> gauge_lists_;
};

}  // namespace live
