#include "render/lighting.h"

#include <algorithm>

namespace render {
namespace {

// Daylight left on the panel, over 256.
constexpr int kDusk = 144;
constexpr int kNight = 36;
// The flood light's glow on a non-luminous element, per channel over 256:
// a warm amber-white, added to the daylight left.
constexpr int kFloodRed = 150, kFloodGreen = 112, kFloodBlue = 60;

std::uint8_t scale(std::uint8_t channel, std::uint16_t factor) {
  return static_cast<std::uint8_t>(std::min(255, (channel * factor + 128) / 256));
}

std::uint16_t capped(int factor) { return static_cast<std::uint16_t>(std::min(factor, 256)); }

}  // namespace

std::optional<LightLevel> light_level_named(const std::string& name) {
  if (name == "day") return LightLevel::kDay;
  if (name == "dusk") return LightLevel::kDusk;
  if (name == "night") return LightLevel::kNight;
  return std::nullopt;
}

Shade shade_for(const Lighting& light, std::uint32_t image_flags) {
  if (light.level == LightLevel::kDay || (image_flags & kImageFlagLuminous)) return Shade{};
  const int daylight = light.level == LightLevel::kDusk ? kDusk : kNight;
  if (!light.panel_lights) return Shade{capped(daylight), capped(daylight), capped(daylight)};
  return Shade{capped(daylight + kFloodRed), capped(daylight + kFloodGreen),
               capped(daylight + kFloodBlue)};
}

Rgba apply(const Shade& s, Rgba c) {
  return Rgba{scale(c.r, s.r), scale(c.g, s.g), scale(c.b, s.b), c.a};
}

Image apply(const Shade& s, const Image& image) {
  Image out(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.set(x, y, apply(s, image.at(x, y)));
  return out;
}

}  // namespace render
