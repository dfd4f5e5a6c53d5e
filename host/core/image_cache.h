// Bitmaps of every loaded module, and their copies scaled for the gauges
// placed at other than their own size, each made once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "host/core/bitmaps.h"
#include "render/canvas.h"
#include "render/lighting.h"

namespace host {

class ImageCache {
 public:
  // The module's bitmap scaled by sx, sy; null when the module has none.
  const render::Image* get(const host::LoadedModule& module, std::int32_t number, double sx = 1,
                           double sy = 1);
  // A copy of an image (one of this cache's, or another that outlives it)
  // under a shade; the image itself when the shade changes nothing.
  const render::Image* shaded(const render::Image* image, const render::Shade& shade);
  // Forgets a module's bitmaps (before it is unloaded).
  void forget(const host::LoadedModule& module);

 private:
  std::map<const host::LoadedModule*, std::unique_ptr<ModuleBitmaps>> modules_;
  std::map<std::tuple<const host::LoadedModule*, std::int32_t, double, double>,
           std::unique_ptr<render::Image>>
      scaled_;
  std::map<std::pair<const render::Image*, render::Shade>, std::unique_ptr<render::Image>> shaded_;
};

}  // namespace host
