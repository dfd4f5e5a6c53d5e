/*
 * Draws a panel's windows at one zoom into cached canvases and keeps them current. A window's
 * canvas is filled once by draw_window: first the window's ground (colour and scaled background
 * bitmap), then each of its gauges' recorded draw lists in the panel's order. Gauge drawings are
 * recorded once for the whole window and replayed clipped to any area. Later frames go through
 * redraw_gauges, which gathers the rectangles of changed and moved gauges, merges overlapping
 * ones, redraws only those, and reports the pixels that actually differ. copy_patch then hands
 * those pixels out as straight-alpha RGBA.
 */
#include "host/panel/panel_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/panel/panel.h"
#include "render/resample.h"

namespace host {
namespace {

// Rounds halves upward, also below zero: 2.5 gives 3, -2.5 gives -2.
int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool overlaps(const render::PixelRect& a, const render::PixelRect& b) {
  return !a.intersect(b).empty();
}

render::PixelRect bounding(const render::PixelRect& a, const render::PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

PanelPicture::PanelPicture(Panel& panel, int zoom_percent)
    : panel_(&panel), zoom_percent_(zoom_percent), scale_(zoom_percent / 100.0) {}

// At 150% a window 101 units wide is 151.5, so 152 pixels; the floor of 1 keeps a tiny window at a
// low zoom from becoming an empty canvas.
int PanelPicture::width_of(const WindowConfig& w) const {
  return std::max(1, round_px(w.width * scale_));
}
int PanelPicture::height_of(const WindowConfig& w) const {
  return std::max(1, round_px(w.height * scale_));
}

// The position is rounded to whole pixels while the scales stay fractional, so at 50% a gauge at x
// 33 with scale 1 lands at pixel 17 with scale 0.5.
host::Placement PanelPicture::placement(const PlacedGauge& g) const {
  return host::Placement{round_px(g.at.x * scale_), round_px(g.at.y * scale_),
                         g.at.scale_x * scale_, g.at.scale_y * scale_};
}

render::PixelRect PanelPicture::gauge_rect(const PlacedGauge& g) const {
  return gauge_rect(g, g.at);
}

// Same rounding as placement, so this rectangle covers the pixels the recorded commands draw; the
// size is the drawer's native size times the scaled factors, each rounded.
render::PixelRect PanelPicture::gauge_rect(const PlacedGauge& g,
                                           const host::Placement& units) const {
  const host::Placement at{round_px(units.x * scale_), round_px(units.y * scale_),
                           units.scale_x * scale_, units.scale_y * scale_};
  return {at.x, at.y, at.x + round_px(g.drawer->native_width() * at.scale_x),
          at.y + round_px(g.drawer->native_height() * at.scale_y)};
}

void PanelPicture::gauge_moved(std::size_t index, const host::Placement& was) {
  auto& gauges = panel_->gauges();
  if (index >= gauges.size()) return;
  // The stored drawing used the old placement, so the next draw records it again.
  if (index < gauge_lists_.size()) gauge_lists_[index].recorded = false;
  const PlacedGauge& g = *gauges[index];
  auto canvas = canvases_.find(g.window->ident);
  // A window with no canvas keeps no rectangles; draw_window repaints it whole.
  if (canvas == canvases_.end()) return;  // drawn whole when it is next shown
  const render::PixelRect all{0, 0, canvas->second.width(), canvas->second.height()};
  std::vector<render::PixelRect>& rects = moved_[g.window->ident];
  // Both the old and the new rectangle are queued, clipped to the canvas, so the ground is
  // repainted where the gauge no longer is.
  for (const render::PixelRect& r : {gauge_rect(g, was), gauge_rect(g)})
    if (!r.intersect(all).empty()) rects.push_back(r.intersect(all));
}

void PanelPicture::record_gauge(std::size_t index) {
  auto& gauges = panel_->gauges();
  if (index >= gauges.size()) return;
  // Grows or shrinks the lists to match the panel's gauges, so indices stay aligned with
  // panel.gauges().
  if (gauge_lists_.size() != gauges.size()) gauge_lists_.resize(gauges.size());
  const PlacedGauge& g = *gauges[index];
  GaugeList& list = gauge_lists_[index];
  list.commands.clear();
  // The panel's current conditions are copied into the drawer before recording, so the drawing
  // reflects them.
  g.drawer->conditions = panel_->conditions();
  g.drawer->record(list.commands, {0, 0, width_of(*g.window), height_of(*g.window)}, placement(g));
  list.recorded = true;
}

const render::DrawList& PanelPicture::gauge_commands(std::size_t gauge) const {
  // A static empty list, so the returned reference stays valid for gauges never recorded.
  static const render::DrawList none;
  return has_gauge(gauge) ? gauge_lists_[gauge].commands : none;
}

void PanelPicture::drop_window(WindowKey ident) {
  canvases_.erase(ident);
  moved_.erase(ident);
  auto& gauges = panel_->gauges();
  // Only the gauges of the dropped window lose their drawings; they are recorded again when it is
  // next drawn.
  for (std::size_t i = 0; i < gauge_lists_.size() && i < gauges.size(); ++i)
    if (gauges[i]->window->key == ident) gauge_lists_[i].recorded = false;
}

// The window's colour and background bitmap over an area of it, in the
// light the panel is seen in now.
void PanelPicture::record_ground(const WindowConfig& w, const render::PixelRect& area,
                                 render::DrawList& list) {
  // One shade of the current lighting tints both the colour fill and the bitmap.
  const render::Shade ground = render::ground_shade(panel_->lighting());
  render::DrawCommand background;
  background.clip = area;
  background.colour = render::apply(ground, w.background);
  list.push_back(std::move(background));
  if (const render::Image* bg = scaled_background(w)) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::kImage;
    c.clip = area;
    c.image = panel_->images().shaded(bg, ground);
    list.push_back(std::move(c));
  }
}

// The window's ground and every gauge that reaches into the area, in the
// panel's order, clipped to the area.
void PanelPicture::draw(WindowKey ident, const render::PixelRect& area) {
  const WindowConfig* w = panel_->config().window(ident);
  auto canvas_it = canvases_.find(ident);
  // Nothing is drawn for an unknown window or one without a canvas; draw_window creates the
  // canvas.
  if (!w || canvas_it == canvases_.end()) return;
  render::Image& image = canvas_it->second;
  const render::PixelRect clip = area.intersect({0, 0, image.width(), image.height()});
  if (clip.empty()) return;
  // list_ is a member reused for each call's ground commands.
  list_.clear();
  record_ground(*w, clip, list_);
  render::Canvas canvas = image.canvas();
  render::execute(list_, canvas);
  // A gauge's commands, recorded for its whole window, clipped here to the
  // area draw what recording them for the area would.
  auto& gauges = panel_->gauges();
  // Gauges run in the panel's order, so later ones paint over earlier ones where they overlap;
  // gauges outside the area are skipped without replaying their commands.
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    if (gauges[i]->window != w || !overlaps(gauge_rect(*gauges[i]), clip)) continue;
    if (!has_gauge(i)) record_gauge(i);
    render::execute(gauge_lists_[i].commands, canvas, clip);
  }
}

void PanelPicture::window_commands(WindowKey ident, render::DrawList& out) {
  const WindowConfig* w = panel_->config().window(ident);
  if (!w) return;
  const render::PixelRect all{0, 0, width_of(*w), height_of(*w)};
  record_ground(*w, all, out);
  auto& gauges = panel_->gauges();
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    // Unlike draw, the commands are copied out unclipped to the area; they were recorded against
    // the whole window.
    if (gauges[i]->window != w || !overlaps(gauge_rect(*gauges[i]), all)) continue;
    if (!has_gauge(i)) record_gauge(i);
    out.insert(out.end(), gauge_lists_[i].commands.begin(), gauge_lists_[i].commands.end());
  }
}

const render::Image* PanelPicture::scaled_background(const WindowConfig& w) {
  const render::Image* design = panel_->background(w);
  // At 100% the design bitmap is used as it is, with no copy.
  if (!design || zoom_percent_ == 100) return design;
  auto it = backgrounds_.find(w.key);
  // Scaled once per window key to the window's pixel size at this zoom, then reused.
  if (it == backgrounds_.end())
    it = backgrounds_
             .emplace(w.key, render::resample(*design, double(width_of(w)) / design->width(),
                                              double(height_of(w)) / design->height()))
             .first;
  return &it->second;
}

WindowPatch PanelPicture::draw_window(WindowKey ident) {
  const WindowConfig* w = panel_->config().window(ident);
  if (!w) return {ident, {}};
  // operator[] creates the canvas on first show; a canvas whose size no longer matches this zoom's
  // size is replaced before drawing.
  render::Image& image = canvases_[ident];
  if (image.width() != width_of(*w) || image.height() != height_of(*w))
    image = render::Image(width_of(*w), height_of(*w));
  const render::PixelRect all{0, 0, image.width(), image.height()};
  draw(ident, all);
  return {ident, all};
}

std::vector<WindowPatch> PanelPicture::redraw_gauges(const std::vector<std::size_t>& changed) {
  std::map<WindowKey, std::vector<render::PixelRect>> rects;
  // Taking moved_ by swap leaves it empty, so each move is redrawn by one call only.
  rects.swap(moved_);
  auto& gauges = panel_->gauges();
  for (std::size_t i : changed) {
    if (i >= gauges.size()) continue;
    const PlacedGauge& g = *gauges[i];
    // Changed gauges in windows this picture holds no canvas for are skipped.
    if (!has_window(g.window->key)) continue;
    const render::Image& image = canvases_.at(g.window->key);
    const render::PixelRect r = gauge_rect(g).intersect({0, 0, image.width(), image.height()});
    if (!r.empty()) rects[g.window->key].push_back(r);
  }
  std::vector<WindowPatch> patches;
  for (auto& [ident, list] : rects) {
    // Overlapping rectangles become their bounding box, until none overlap.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t a = 0; a < list.size() && !merged; ++a)
        for (std::size_t b = a + 1; b < list.size() && !merged; ++b)
          if (overlaps(list[a], list[b])) {
            list[a] = bounding(list[a], list[b]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(b));
            merged = true;
          }
    }
    for (const render::PixelRect& r : list) {
      // Only the pixels that changed go out: a needle that turned a little
      // changes a small part of its gauge, a value drawn the same nothing.
      const render::Image& image = canvases_.at(ident);
      // Four bytes a pixel; the rectangle's old pixels are copied into before_ row by row so that
      // changed_within can compare after drawing.
      const std::size_t row_bytes = static_cast<std::size_t>(r.x1 - r.x0) * 4;
      before_.resize(row_bytes * static_cast<std::size_t>(r.y1 - r.y0));
      for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(before_.data() + static_cast<std::size_t>(y - r.y0) * row_bytes,
                    image.row(y) + static_cast<std::size_t>(r.x0) * 4, row_bytes);
      draw(ident, r);
      const render::PixelRect changed_px = changed_within(image, r);
      if (!changed_px.empty()) patches.push_back({ident, changed_px});
    }
  }
  return patches;
}

render::PixelRect PanelPicture::changed_within(const render::Image& image,
                                               const render::PixelRect& r) const {
  const std::size_t row_bytes = static_cast<std::size_t>(r.x1 - r.x0) * 4;
  // Starts inverted so the first changed row's bounds replace it through min and max.
  render::PixelRect box{r.x1, r.y1, r.x0, r.y0};
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* now = image.row(y) + static_cast<std::size_t>(r.x0) * 4;
    const std::uint8_t* was = before_.data() + static_cast<std::size_t>(y - r.y0) * row_bytes;
    // Rows that match whole are skipped; in a differing row both scans stop at a differing pixel,
    // so neither runs off the row.
    if (std::memcmp(now, was, row_bytes) == 0) continue;
    int first = 0, last = r.x1 - r.x0 - 1;
    while (std::memcmp(now + first * 4, was + first * 4, 4) == 0) ++first;
    while (std::memcmp(now + last * 4, was + last * 4, 4) == 0) --last;
    // The box grows to the first and past the last differing pixel of each changed row; a row
    // changed at pixels 3 to 7 of a rectangle starting at x 40 spans x 43 to 48.
    box = {std::min(box.x0, r.x0 + first), std::min(box.y0, y), std::max(box.x1, r.x0 + last + 1),
           std::max(box.y1, y + 1)};
  }
  return box;
}

const render::Image* PanelPicture::window_image(WindowKey ident) const {
  auto it = canvases_.find(ident);
  return it == canvases_.end() ? nullptr : &it->second;
}

// Pixels are appended to out, which is not cleared first.
void PanelPicture::copy_patch(const WindowPatch& patch, std::vector<std::uint8_t>& out) const {
  const render::Image* image = window_image(patch.ident);
  if (!image) return;
  const render::PixelRect r = patch.rect.intersect({0, 0, image->width(), image->height()});
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* p = image->row(y) + static_cast<std::size_t>(r.x0) * 4;
    for (int x = r.x0; x < r.x1; ++x, p += 4) {
      // Opaque and fully transparent pixels are copied as they are; others are divided by alpha,
      // rounded, clamped to 255: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      const std::uint32_t a = p[3];
      if (a == 255 || a == 0) {
        out.insert(out.end(), p, p + 4);
        continue;
      }
      for (int c = 0; c < 3; ++c)
        out.push_back(
            static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (p[c] * 255 + a / 2) / a)));
      out.push_back(static_cast<std::uint8_t>(a));
    }
  }
}

}  // namespace host
