// How the cockpit's light shows the panel. One rule, applied to every
// element and window ground the bench draws, in every window and the live
// panel alike:
//  - by day everything is drawn as its bitmap shows it;
//  - an element that shows light of its own (the 0x4 bit of its image flags,
//    which the gauges set on every lamp, display and string) keeps its own
//    brightness at any light level: displays and lamps glow in the dark;
//  - every other element, and each window's colour and background, is
//    darkened evenly to the daylight left (dusk: a little over half, night:
//    almost nothing, so that only what shows its own light is seen);
//  - while the panel lights are on (token 10), the post and flood lights add
//    a warm, amber-white light that light paint sends back and dark paint
//    swallows: white markings, needles and placards read bright, the black
//    instrument faces stay black and the panel's grey surfaces stay dark.
//    The light a pixel gets back grows with its own day brightness, faster
//    than in proportion, so the markings stand out of their faces.
// Everything is in whole numbers (256 = unchanged), so a night picture is the
// same on every build.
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

// What the light does to one element's colours, per channel over 256: the
// even light (r, g, b) times every pixel, and the panel lights' light
// (lamp_r, lamp_g, lamp_b) times the pixel weighted by its own brightness.
struct Shade {
  std::uint16_t r = 256, g = 256, b = 256;
  std::uint16_t lamp_r = 0, lamp_g = 0, lamp_b = 0;
  bool unchanged() const {
    return r == 256 && g == 256 && b == 256 && lamp_r == 0 && lamp_g == 0 && lamp_b == 0;
  }
  bool operator==(const Shade&) const = default;
  auto operator<=>(const Shade&) const = default;
};

// Image flag bit of an element that shows light of its own.
inline constexpr std::uint32_t kImageFlagLuminous = 0x4;

// The shade of an element with these image flags under this light.
Shade shade_for(const Lighting& light, std::uint32_t image_flags);
// The shade of a window's colour and background (never luminous).
inline Shade ground_shade(const Lighting& light) { return shade_for(light, 0); }
// The same light at 1/divisor of its strength (an element without power).
Shade dimmed(const Shade& s, int divisor);

Rgba apply(const Shade& s, Rgba c);
Image apply(const Shade& s, const Image& image);

}  // namespace render
