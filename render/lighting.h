// How the cockpit's light shows the panel. One rule, applied to every
// element and window ground the bench draws:
//  - by day everything is drawn as its bitmap shows it;
//  - an element that shows light of its own (the 0x4 bit of its image flags,
//    which the gauges set on every lamp, display and string) keeps its own
//    brightness at any light level;
//  - every other element, and each window's colour and background, is
//    darkened to the daylight left (dusk: a little over half, night: a
//    seventh), and while the panel lights are on (token 10) the flood light
//    adds a warm, amber-white glow on top, strongest in red and weakest in
//    blue, as an incandescent flood lamp shows a painted panel.
// Channels are scaled in fixed point (256 = unchanged), so a night picture
// is the same on every build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/canvas.h"

namespace render {

enum class LightLevel { kDay, kDusk, kNight };

// "day", "dusk" or "night"; nothing for another word.
std::optional<LightLevel> light_level_named(const std::string& name);

// The bench's light: the level outside and whether the panel lights are on.
struct Lighting {
  LightLevel level = LightLevel::kDay;
  bool panel_lights = false;
  bool operator==(const Lighting&) const = default;
};

// What the light does to one element's colours: each channel times r, g or
// b over 256.
struct Shade {
  std::uint16_t r = 256, g = 256, b = 256;
  bool unchanged() const { return r == 256 && g == 256 && b == 256; }
  bool operator==(const Shade&) const = default;
};

// Image flag bit of an element that shows light of its own.
inline constexpr std::uint32_t kImageFlagLuminous = 0x4;

// The shade of an element with these image flags under this light.
Shade shade_for(const Lighting& light, std::uint32_t image_flags);
// The shade of a window's colour and background (never luminous).
inline Shade ground_shade(const Lighting& light) { return shade_for(light, 0); }

Rgba apply(const Shade& s, Rgba c);
Image apply(const Shade& s, const Image& image);

}  // namespace render
