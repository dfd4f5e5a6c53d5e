#include "render/lighting.h"

#include <algorithm>

namespace render {
namespace {

constexpr int kUnchanged = 256;
// Daylight left on the panel, over 256.
constexpr int kDusk = 144;
constexpr int kNight = 8;
// The panel lights' light sent back by white paint, per channel over 256:
// an incandescent amber-white, strongest in red, weakest in blue.
constexpr int kLampRed = 240, kLampGreen = 186, kLampBlue = 104;
// Luma weights over 256 (red, green, blue).
constexpr int kLumaRed = 77, kLumaGreen = 150, kLumaBlue = 29;
constexpr int kFull = 255;

std::uint8_t scale(int channel, int factor) {
  return static_cast<std::uint8_t>(std::min(kFull, (channel * factor + 128) / 256));
}

std::uint16_t capped(int factor) { return static_cast<std::uint16_t>(std::min(factor, 256)); }

// How much of the panel lights a pixel of this day brightness (0 to 255)
// sends back, over 256: the mean of its brightness and its square, so that
// mid greys get little and white nearly all.
int reflected(int luma) {
  const int linear = luma * kUnchanged / kFull;
  const int squared = luma * luma * kUnchanged / (kFull * kFull);
  return (linear + squared) / 2;
}

}  // namespace

std::optional<LightLevel> light_level_named(const std::string& name) {
  if (name == "day") return LightLevel::kDay;
  if (name == "dusk") return LightLevel::kDusk;
  if (name == "night") return LightLevel::kNight;
  return std::nullopt;
}

Shade shade_for(const Lighting& light, std::uint32_t image_flags) {
  if (light.level == LightLevel::kDay || (image_flags & kImageFlagLuminous)) return Shade{};
  const std::uint16_t daylight = capped(light.level == LightLevel::kDusk ? kDusk : kNight);
  Shade s{.r = daylight, .g = daylight, .b = daylight};
  if (light.panel_lights) {
    s.lamp_r = kLampRed;
    s.lamp_g = kLampGreen;
    s.lamp_b = kLampBlue;
  }
  return s;
}

Shade dimmed(const Shade& s, int divisor) {
  if (divisor < 1) return s;
  auto d = [&](std::uint16_t v) { return static_cast<std::uint16_t>(v / divisor); };
  return Shade{.r = d(s.r),
               .g = d(s.g),
               .b = d(s.b),
               .lamp_r = d(s.lamp_r),
               .lamp_g = d(s.lamp_g),
               .lamp_b = d(s.lamp_b)};
}

Rgba apply(const Shade& s, Rgba c) {
  if (s.lamp_r == 0 && s.lamp_g == 0 && s.lamp_b == 0)
    return Rgba{scale(c.r, s.r), scale(c.g, s.g), scale(c.b, s.b), c.a};
  const int back = reflected((c.r * kLumaRed + c.g * kLumaGreen + c.b * kLumaBlue + 128) / 256);
  auto lit = [&](std::uint8_t channel, int even, int lamp) {
    return scale(channel, even + lamp * back / kUnchanged);
  };
  return Rgba{lit(c.r, s.r, s.lamp_r), lit(c.g, s.g, s.lamp_g), lit(c.b, s.b, s.lamp_b), c.a};
}

Image apply(const Shade& s, const Image& image) {
  Image out(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.set(x, y, apply(s, image.at(x, y)));
  return out;
}

}  // namespace render
