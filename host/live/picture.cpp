/*
 * Keeps the panel's picture as a browser tab sees it at one zoom, and tells which gauges need
 * drawing again. GaugeChanges::check builds a fingerprint of a gauge's drawn state each frame and
 * reports whether it differs from the last one. ZoomedPicture keeps one canvas per shown window:
 * draw_window paints a whole window, redraw_gauges repaints only the merged rectangles of changed
 * gauges, and copy_patch turns a rectangle into straight RGBA bytes for a patch. Gauge command
 * lists are recorded once per window and replayed clipped; drop_window discards a window's canvas
 * and marks its gauges for recording again.
 */
#include "host/live/picture.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/core/element_kinds.h"
#include "host/core/failures.h"
#include "render/resample.h"

namespace live {
namespace {

// Halves round up, toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The exact bits make the fingerprint compare values exactly, so -0.0 and 0.0 count as different.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

bool overlaps(const render::PixelRect& a, const render::PixelRect& b) {
  return !a.intersect(b).empty();
}

render::PixelRect bounding(const render::PixelRect& a, const render::PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

bool GaugeChanges::check(host::Panel& panel, std::size_t index) {
  auto& gauges = panel.gauges();
  if (index >= gauges.size()) return false;
  // A change in the gauge count resets every gauge's record, so each one reports a change on its
  // next check.
  if (last_.size() != gauges.size()) last_.assign(gauges.size(), Drawn{});
  host::PlacedGauge& g = *gauges[index];
  scratch_.numbers.clear();
  scratch_.texts.clear();
  auto& elements = g.instance->elements();
  const std::set<std::uint32_t>& failed = panel.host().failed_keys;
  // An unsteady element moves with each tick of the count, its values or not.
  const double tick = std::floor(panel.host().sim().ticks());
  // Each element adds its update count, value, position, any drawn angle and, when something has
  // failed, its failure flags. Texts are joined with a NUL after each, so "ab","c" and "a","bc"
  // give different strings.
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const host::ElementState& s = elements[e];
    scratch_.numbers.push_back(s.updated);
    scratch_.numbers.push_back(bits(s.value));
    scratch_.numbers.push_back(bits(s.x));
    scratch_.numbers.push_back(bits(s.y));
    const host::ElementKindOps* kind = host::find_element_kind(s.record->kind);
    if (kind && kind->drawn_angle_deg) scratch_.numbers.push_back(bits(kind->drawn_angle_deg(s)));
    if (!failed.empty()) {
      const host::FailureEffect effect = host::failure_effect(s.record->failures, failed);
      scratch_.numbers.push_back((effect.dead ? 1u : 0u) | (effect.unsteady ? 2u : 0u) |
                                 (effect.unpowered ? 4u : 0u));
      // Adding the whole tick makes an unsteady element count as changed once per tick, even when
      // its values stay the same.
      if (effect.unsteady) scratch_.numbers.push_back(bits(tick));
    }
    scratch_.texts += s.text;
    scratch_.texts += '\0';
  }
  Drawn& last = last_[index];
  if (last.known && last.numbers == scratch_.numbers && last.texts == scratch_.texts) return false;
  // Swapping rather than copying keeps the old buffers in scratch_, to be cleared and reused on
  // the next check.
  std::swap(last.numbers, scratch_.numbers);
  std::swap(last.texts, scratch_.texts);
  last.known = true;
  return true;
}

// The scale is the zoom as a factor: 150 gives 1.5.
ZoomedPicture::ZoomedPicture(host::Panel& panel, render::FontLibrary& fonts, int zoom_percent)
    : panel_(&panel), fonts_(&fonts), zoom_percent_(zoom_percent), scale_(zoom_percent / 100.0) {}

int ZoomedPicture::width_of(const host::WindowConfig& w) const {
  // Never less than one pixel. A width of 301 at 50% is 150.5, which rounds to 151.
  return std::max(1, round_px(w.width * scale_));
}
int ZoomedPicture::height_of(const host::WindowConfig& w) const {
  return std::max(1, round_px(w.height * scale_));
}

render::Placement ZoomedPicture::placement(const host::PlacedGauge& g) const {
  // The position is rounded to whole pixels, but the scales are not. This lets a gauge's drawing
  // stay sharp at fractional zooms.
  return render::Placement{round_px(g.at.x * scale_), round_px(g.at.y * scale_),
                           g.at.scale_x * scale_, g.at.scale_y * scale_};
}

render::PixelRect ZoomedPicture::gauge_rect(const host::PlacedGauge& g) const {
  const render::Placement at = placement(g);
  return {at.x, at.y, at.x + round_px(g.drawer->native_width() * at.scale_x),
          at.y + round_px(g.drawer->native_height() * at.scale_y)};
}

void ZoomedPicture::record_gauge(std::size_t index) {
  auto& gauges = panel_->gauges();
  if (index >= gauges.size()) return;
  if (gauge_lists_.size() != gauges.size()) gauge_lists_.resize(gauges.size());
  const host::PlacedGauge& g = *gauges[index];
  GaugeList& list = gauge_lists_[index];
  list.commands.clear();
  // The drawer takes the panel's current conditions before recording, so the commands match the
  // light of this frame.
  g.drawer->conditions = panel_->conditions();
  // The commands are recorded against the whole window. draw later clips them to any area it
  // needs.
  g.drawer->record(list.commands, {0, 0, width_of(*g.window), height_of(*g.window)}, placement(g));
  list.recorded = true;
}

void ZoomedPicture::drop_window(std::uint32_t ident) {
  canvases_.erase(ident);
  auto& gauges = panel_->gauges();
  for (std::size_t i = 0; i < gauge_lists_.size() && i < gauges.size(); ++i)
    if (gauges[i]->window->ident == ident) gauge_lists_[i].recorded = false;
}

// The window's background and every gauge that reaches into the
// area, in the panel's order, clipped to the area.
void ZoomedPicture::draw(std::uint32_t ident, const render::PixelRect& area) {
  const host::WindowConfig* w = panel_->config().window(ident);
  auto canvas_it = canvases_.find(ident);
  if (!w || canvas_it == canvases_.end()) return;
  render::Image& image = canvas_it->second;
  const render::PixelRect clip = area.intersect({0, 0, image.width(), image.height()});
  if (clip.empty()) return;
  list_.clear();
  const render::Conditions seen = panel_->conditions();
  const render::Shade ground = render::ground_shade(seen.lighting);
  render::DrawCommand background;
  background.clip = clip;
  // The ground shade of the current lighting tints the window's background colour, and then the
  // background image.
  background.colour = render::apply(ground, w->background);
  list_.push_back(std::move(background));
  if (const render::Image* bg = scaled_background(*w)) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::kImage;
    c.clip = clip;
    c.image = panel_->images().shaded(bg, ground);
    list_.push_back(std::move(c));
  }
  render::Canvas canvas = image.canvas();
  render::execute(list_, canvas);
  // A gauge's commands, recorded for its whole window, clipped here to the
  // area draw what recording them for the area would.
  auto& gauges = panel_->gauges();
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    // Only gauges of this window whose rectangle meets the clip are drawn. Gauges with no recorded
    // list are recorded on first use.
    if (gauges[i]->window != w || !overlaps(gauge_rect(*gauges[i]), clip)) continue;
    if (!has_gauge(i)) record_gauge(i);
    render::execute(gauge_lists_[i].commands, canvas, clip);
  }
}

const render::Image* ZoomedPicture::scaled_background(const host::WindowConfig& w) {
  const render::Image* design = panel_->background(w);
  // At 100% the design image is used as it is. At other zooms, one resampled copy per window is
  // kept in backgrounds_. A 300 px design at 150% is resampled by 450/300 = 1.5.
  if (!design || zoom_percent_ == 100) return design;
  auto it = backgrounds_.find(w.ident);
  if (it == backgrounds_.end())
    it = backgrounds_
             .emplace(w.ident, render::resample(*design, double(width_of(w)) / design->width(),
                                                double(height_of(w)) / design->height()))
             .first;
  return &it->second;
}

WindowPatch ZoomedPicture::draw_window(std::uint32_t ident) {
  const host::WindowConfig* w = panel_->config().window(ident);
  if (!w) return {ident, {}};
  render::Image& image = canvases_[ident];
  // The canvas is reallocated only when the zoomed size differs from what it already has.
  if (image.width() != width_of(*w) || image.height() != height_of(*w))
    image = render::Image(width_of(*w), height_of(*w));
  const render::PixelRect all{0, 0, image.width(), image.height()};
  draw(ident, all);
  return {ident, all};
}

std::vector<WindowPatch> ZoomedPicture::redraw_gauges(const std::vector<std::size_t>& changed) {
  std::map<std::uint32_t, std::vector<render::PixelRect>> rects;
  auto& gauges = panel_->gauges();
  for (std::size_t i : changed) {
    if (i >= gauges.size()) continue;
    const host::PlacedGauge& g = *gauges[i];
    // Gauges of windows that have no canvas here are skipped.
    if (!has_window(g.window->ident)) continue;
    const render::Image& image = canvases_.at(g.window->ident);
    const render::PixelRect r = gauge_rect(g).intersect({0, 0, image.width(), image.height()});
    if (!r.empty()) rects[g.window->ident].push_back(r);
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
    // Patches come out in ascending window ident, because rects is a std::map.
    for (const render::PixelRect& r : list) {
      draw(ident, r);
      patches.push_back({ident, r});
    }
  }
  return patches;
}

const render::Image* ZoomedPicture::window_image(std::uint32_t ident) const {
  auto it = canvases_.find(ident);
  return it == canvases_.end() ? nullptr : &it->second;
}

void ZoomedPicture::copy_patch(const WindowPatch& patch, std::vector<std::uint8_t>& out) const {
  const render::Image* image = window_image(patch.ident);
  if (!image) return;
  const render::PixelRect r = patch.rect.intersect({0, 0, image->width(), image->height()});
  if (r.empty()) return;
  // The bytes go out row by row, four per pixel, for the rectangle clipped to the canvas.
  for (int y = r.y0; y < r.y1; ++y) {
    const std::uint8_t* p = image->row(y) + static_cast<std::size_t>(r.x0) * 4;
    for (int x = r.x0; x < r.x1; ++x, p += 4) {
      const std::uint32_t a = p[3];
      // Fully opaque and fully clear pixels are copied unchanged. Other pixels are divided by
      // alpha, with rounding. With alpha 128 and a channel of 64, (64*255+64)/128 gives 128.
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

}  // namespace live
