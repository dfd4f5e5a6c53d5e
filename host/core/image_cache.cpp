/*
 * Keeps each loaded module's bitmap set, made on its first request, plus scaled and shaded copies,
 * each built once per key. Every copy is owned here, so a returned pointer lasts as long as its
 * entry. forget drops one module's sets and scaled copies, and every shaded copy.
 */
#include "host/core/image_cache.h"

#include "render/resample.h"

namespace host {

const render::Image* ImageCache::get(const host::LoadedModule& module, std::int32_t number,
                                     double sx, double sy) {
  auto& bitmaps = modules_[&module];
  if (!bitmaps) bitmaps = std::make_unique<ModuleBitmaps>(module);
  const render::Image* native = bitmaps->get(number);
  // A missing bitmap comes back as null, and a 1 by 1 scale returns the native bitmap without
  // making a cached copy.
  if (!native || (sx == 1 && sy == 1)) return native;
  auto key = std::make_tuple(&module, number, sx, sy);
  auto it = scaled_.find(key);
  if (it == scaled_.end())
    it = scaled_.emplace(key, std::make_unique<render::Image>(render::resample(*native, sx, sy)))
             .first;
  return it->second.get();
}

const render::Image* ImageCache::shaded(const render::Image* image, const render::Shade& shade) {
  if (!image || shade.unchanged()) return image;
  auto key = std::make_pair(image, shade);
  auto it = shaded_.find(key);
  if (it == shaded_.end())
    it = shaded_.emplace(key, std::make_unique<render::Image>(render::apply(shade, *image))).first;
  return it->second.get();
}

void ImageCache::forget(const host::LoadedModule& module) {
  // Shaded copies are keyed by address, which a later image may take.
  shaded_.clear();
  modules_.erase(&module);
  // Each scaled entry is checked, and those whose first key part is this module are erased.
  for (auto it = scaled_.begin(); it != scaled_.end();)
    it = std::get<0>(it->first) == &module ? scaled_.erase(it) : std::next(it);
}

}  // namespace host
