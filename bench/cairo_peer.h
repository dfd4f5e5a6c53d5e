// The peer of the benchmark: runs a frame's draw list with cairo, from
// surfaces made once of the same images.
#pragma once

#include <cairo.h>

#include <map>

#include "render/draw_list.h"

namespace bench_peer {

class CairoPeer {
 public:
  CairoPeer(int width, int height);
  ~CairoPeer();
  CairoPeer(const CairoPeer&) = delete;
  CairoPeer& operator=(const CairoPeer&) = delete;

  void execute(const render::DrawList& list);
  cairo_surface_t* target() const { return target_; }

 private:
  cairo_surface_t* surface_for(const render::Image* image);

  cairo_surface_t* target_;
  cairo_t* cr_;
  std::map<const render::Image*, cairo_surface_t*> surfaces_;
};

}  // namespace bench_peer
