// Draws one placed gauge from its element records and the values of its last
// update, in tree order (each element under its children, children in list
// order), scaled to its placed size.
//
// What each kind shows is said, with its drawing, in its own file of
// host/core/kinds/ (the table of host/core/element_kinds.h). A window bitmap
// lets its element show where the window is not black.
//
// Pure black in any bitmap is transparent. Each element is drawn in the
// cockpit's light by its image flags (render/lighting.h): bitmaps,
// string backgrounds and text alike; window bitmaps only mask. An element
// with an active failure key is drawn as its action says (host/core/failures.h).
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/image_cache.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/fonts.h"
#include "render/lighting.h"

namespace host {

// What a gauge is seen under: the light, the active failure keys, and the
// tick count that unsteady elements shake with.
struct Conditions {
  render::Lighting lighting;
  const std::set<std::uint32_t>* failed_keys = nullptr;
  double ticks = 0;
};

class GaugeDrawer {
 public:
  GaugeDrawer(host::GaugeInstance& gauge, ImageCache& images, render::FontLibrary& fonts);

  host::GaugeInstance& gauge() const { return *gauge_; }
  // Native size: the root bitmap's size (0 x 0 if the module has none).
  int native_width() const { return native_w_; }
  int native_height() const { return native_h_; }

  // Draws the gauge, clipped to its placed rectangle and to `clip`: records
  // its commands, then runs them.
  void draw(render::Canvas& canvas, const render::PixelRect& clip, const Placement& at);
  void record(render::DrawList& list, const render::PixelRect& clip, const Placement& at);

  // The angle a needle is drawn at, by tree index (NaN for other elements).
  double needle_angle(std::size_t tree_index) const;
  // The simulator's current selection, for string highlights (0: none).
  std::uint32_t selection = 0;
  Conditions conditions;

 private:
  host::GaugeInstance* gauge_;
  ImageCache* images_;
  render::FontLibrary* fonts_;
  int native_w_ = 0, native_h_ = 0;
};

}  // namespace host
