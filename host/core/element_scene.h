// What drawing one element of a gauge needs (host/core/draw_elements.h says
// what each kind shows), and the arithmetic the kinds' drawings share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/gauge_records.h"
#include "host/core/image_cache.h"
#include "host/core/module_library.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/fonts.h"
#include "render/lighting.h"

namespace host {

// Where a gauge lands on a canvas: its corner and its scale on each axis.
struct Placement {
  int x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
};

// Displacements beyond this many pixels are off any canvas.
inline constexpr double kMaxShift = 100000;

inline double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
inline double clamp_shift(double v) { return std::clamp(finite_or(v, 0), -kMaxShift, kMaxShift); }

// Fraction of the way from lo to hi, held to 0..1 (0 for a non-number or an
// empty range).
inline double range_fraction(double v, double lo, double hi) {
  if (!(hi != lo) || std::isnan(v) || !std::isfinite(lo) || !std::isfinite(hi)) return 0;
  return std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
}

inline int round_to_int(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Where the commands go, the gauge's placement and clip, its module's
// bitmaps at that scale and fonts, and how the element being drawn is seen.
struct ElementScene {
  render::DrawList& list;
  const render::PixelRect& clip;
  const Placement& at;
  ImageCache& images;
  const host::LoadedModule& module;
  render::FontLibrary& fonts;
  std::uint32_t selection = 0;  // the simulator's current selection, for string highlights
  render::Shade shade = {};     // of the element being drawn
  double shake_deg = 0;         // an unsteady element's turn at this tick

  // Gauge point to canvas point.
  double cx(double gx) const { return at.x + gx * at.scale_x; }
  double cy(double gy) const { return at.y + gy * at.scale_y; }
  // A bitmap at the gauge's scale (times fx, fy), or at its own size.
  const render::Image* image(std::int64_t number, double fx = 1, double fy = 1) const {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images.get(module, static_cast<std::int32_t>(number), at.scale_x * fx, at.scale_y * fy);
  }
  const render::Image* native(std::int64_t number) const {
    if (number < 0 || number > 0xFFFF) return nullptr;
    return images.get(module, static_cast<std::int32_t>(number));
  }
  void add_image(const render::Image* img, const render::Affine& placement,
                 const render::PixelRect& where, const render::Mask& mask) const {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::kImage;
    c.clip = where;
    c.image = images.shaded(img, shade);
    c.placement = placement;
    c.mask = mask;
    list.push_back(std::move(c));
  }
  // A bitmap with its corner on the element's position, shifted by dx, dy gauge pixels.
  void draw_at_position(const gauge::ElementHeader& e, const render::Image* img, double dx = 0,
                        double dy = 0) const {
    if (!img) return;
    add_image(img,
              render::Affine::translation(round_to_int(cx(e.position_x)) + dx * at.scale_x,
                                          round_to_int(cy(e.position_y)) + dy * at.scale_y),
              clip, render::Mask{});
  }
  // A window bitmap's rectangle on the canvas, at the element's position.
  render::PixelRect window_rect(const render::Image* window, int wx, int wy) const {
    return clip.intersect(render::PixelRect{wx, wy, wx + window->width(), wy + window->height()});
  }
};

}  // namespace host
