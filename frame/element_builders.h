// Builders for the element records, one for each kind, so that a gauge's
// records read like its table: bitmap, position, variable, frames or scale,
// callback, failure list, flags. Each takes the gauge that owns the element
// and the element's children (null-terminated, or null).
#pragma once

#include <cstdint>
#include <span>

#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace gauge {

constexpr FailureRecord failure(std::uint32_t key, std::uint32_t action) {
  return FailureRecord{.key = key, .action = action};
}

// The common part of every element; `offset` is the needle pivot inside its
// bitmap or the sprite's texture centre.
struct Placement {
  std::int32_t bitmap;
  std::int32_t x, y;
  std::int32_t offset_x = 0, offset_y = 0;
};

constexpr ElementHeader element_header(ElementKind kind, const Placement& at,
                                       const GaugeHeader* owner, ElementHeader* const* children,
                                       const FailureRecord* failures, std::uint32_t image_flags) {
  return {.kind = kind,
          .resource_id = at.bitmap,
          .position_x = at.x,
          .position_y = at.y,
          .offset_x = at.offset_x,
          .offset_y = at.offset_y,
          .gauge = owner,
          .children = children,
          .failures = failures,
          .image_flags = image_flags};
}

struct ImageSpec {
  std::int32_t bitmap;
  std::int32_t x = 0, y = 0;
  std::uint32_t image_flags = kImageFlag1;
  const FailureRecord* failures = nullptr;
};

constexpr StaticImageElement make_image(const GaugeHeader* owner, ElementHeader* const* children,
                                        const ImageSpec& s) {
  return {.common = element_header(kStaticImage, {s.bitmap, s.x, s.y}, owner, children, s.failures,
                                   s.image_flags)};
}

struct NeedleSpec {
  std::int32_t bitmap;
  std::int32_t x, y;              // pivot on the gauge
  std::int32_t pivot_x, pivot_y;  // pivot in the needle bitmap
  std::uint32_t token;
  NeedleCallback callback = nullptr;
  std::span<NonlinearityEntry> scale = {};  // the host writes its angles; empty: none
  std::int32_t max_turn_deg = 6;            // per update; 0: no limit
  const FailureRecord* failures = nullptr;
  std::uint32_t image_flags = kImageFlag3;
};

constexpr NeedleElement make_needle(const GaugeHeader* owner, ElementHeader* const* children,
                                    const NeedleSpec& s) {
  return {.common = element_header(kNeedle, {s.bitmap, s.x, s.y, s.pivot_x, s.pivot_y}, owner,
                                   children, s.failures, s.image_flags),
          .source = bind_var(s.token),
          .table = s.scale.data(),
          .table_entries = static_cast<std::uint32_t>(s.scale.size()),
          .max_turn_deg = s.max_turn_deg,
          .callback = s.callback};
}

struct IconSpec {
  std::int32_t first_bitmap;  // frame k is first_bitmap + k
  std::uint32_t frames;
  std::int32_t x = 0, y = 0;
  std::uint32_t image_flags = kImageFlag3;
  std::uint32_t token = 0;  // without a callback, the frame shown
  IconCallback callback = nullptr;
  const FailureRecord* failures = nullptr;
  std::uint32_t switch_mode = 0;
};

constexpr IconElement make_icon(const GaugeHeader* owner, ElementHeader* const* children,
                                const IconSpec& s) {
  return {.common = element_header(kIcon, {s.first_bitmap, s.x, s.y}, owner, children, s.failures,
                                   s.image_flags),
          .source = bind_var(s.token),
          .switch_mode = s.switch_mode,
          .frame_count = s.frames,
          .callback = s.callback};
}

// A lit text display with no bitmap of its own.
struct TextSpec {
  std::int32_t x, y;
  std::uint32_t tokens[3] = {};
  StringCallback callback;
  std::int32_t box_width, box_height;
  std::uint32_t text_color;  // 0x00BBGGRR
  std::uint32_t background_color = 0;
  std::uint32_t highlight_color = 0;
  const char* font_face = "";  // up to 31 characters
  std::uint32_t max_chars = 0;
  const SelectionRecord* selections = nullptr;
  const FailureRecord* failures = nullptr;
};

constexpr StringElement make_text(const GaugeHeader* owner, ElementHeader* const* children,
                                  const TextSpec& s) {
  StringElement e{
      .common = element_header(kString, {-1, s.x, s.y}, owner, children, s.failures, kImageFlagLit),
      .source = {bind_var(s.tokens[0]), bind_var(s.tokens[1]), bind_var(s.tokens[2])},
      .box_width = s.box_width,
      .box_height = s.box_height,
      .text_color = s.text_color,
      .background_color = s.background_color,
      .highlight_color = s.highlight_color,
      .font_weight = 400,
      .charset = 1,
      .placement = kTextCentredSingleLine,
      .max_chars = s.max_chars,
      .selections = s.selections,
      .callback = s.callback};
  for (std::size_t i = 0; i + 1 < sizeof e.font_face && s.font_face[i] != '\0'; ++i)
    e.font_face[i] = s.font_face[i];
  return e;
}

// An image moving behind its window (the bitmap number plus one) along x, y or both.
struct MovingImageSpec {
  std::int32_t bitmap;
  std::int32_t x, y;
  std::uint32_t x_token = 0;
  double x_min = 0, x_max = 0;
  MovingImageCallback x_callback = nullptr;
  std::uint32_t y_token = 0;
  double y_min = 0, y_max = 0;
  MovingImageCallback y_callback = nullptr;
  const FailureRecord* failures = nullptr;
  std::uint32_t image_flags = kImageFlag3;
};

constexpr MovingImageElement make_moving_image(const GaugeHeader* owner,
                                               ElementHeader* const* children,
                                               const MovingImageSpec& s) {
  return {.common = element_header(kMovingImage, {s.bitmap, s.x, s.y}, owner, children, s.failures,
                                   s.image_flags),
          .x_source = bind_var(s.x_token),
          .x_min = s.x_min,
          .x_max = s.x_max,
          .y_source = bind_var(s.y_token),
          .y_min = s.y_min,
          .y_max = s.y_max,
          .x_callback = s.x_callback,
          .y_callback = s.y_callback};
}

// A digit drum: a strip of the digits 0 to `last` scrolling vertically.
struct DrumSpec {
  std::int32_t strip_bitmap;
  std::int32_t x, y;
  std::uint32_t token;
  double last;
  MovingImageCallback callback;
  const FailureRecord* failures = nullptr;
};

constexpr MovingImageElement make_drum(const GaugeHeader* owner, ElementHeader* const* children,
                                       const DrumSpec& s) {
  return make_moving_image(owner, children,
                           {.bitmap = s.strip_bitmap,
                            .x = s.x,
                            .y = s.y,
                            .y_token = s.token,
                            .y_min = 0,
                            .y_max = s.last,
                            .y_callback = s.callback,
                            .failures = s.failures});
}

// An image displaced by its variables, `scale` pixels per unit.
struct SliderSpec {
  std::int32_t bitmap;
  std::int32_t x, y;
  std::uint32_t x_token = 0;
  double x_scale = 0;
  std::uint32_t y_token = 0;
  double y_scale = 0;
  SliderCallback y_callback = nullptr;
  std::uint32_t image_flags = kImageFlag3;
};

constexpr SliderElement make_slider(const GaugeHeader* owner, ElementHeader* const* children,
                                    const SliderSpec& s) {
  return {.common = element_header(kSlider, {s.bitmap, s.x, s.y}, owner, children, nullptr,
                                   s.image_flags),
          .x_source = bind_var(s.x_token),
          .x_scale = s.x_scale,
          .y_source = bind_var(s.y_token),
          .y_scale = s.y_scale,
          .y_callback = s.y_callback};
}

// A card turning about its texture centre behind its window (the bitmap
// number plus one), one degree per unit of its variable.
struct CardSpec {
  std::int32_t bitmap;
  std::int32_t x, y;
  std::int32_t centre_x, centre_y;  // in the texture
  std::uint32_t token;
  float texture_scale;
  SpriteCallback callback = nullptr;
  const FailureRecord* failures = nullptr;
  std::uint32_t image_flags = kImageFlag83;
};

constexpr SpriteElement make_card(const GaugeHeader* owner, ElementHeader* const* children,
                                  const CardSpec& s) {
  return {.common = element_header(kSprite, {s.bitmap, s.x, s.y, s.centre_x, s.centre_y}, owner,
                                   children, s.failures, s.image_flags),
          .rotation_source = bind_var(s.token),
          .rotation_factor = 1.0,
          .texture_scale_x = s.texture_scale,
          .texture_scale_y = s.texture_scale,
          .rotation_callback = s.callback};
}

}  // namespace gauge
