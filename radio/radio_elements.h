// Builders for the element records of the radio gauges, so that each gauge's
// records read like its table: bitmap, position, variable, frames, callback,
// failure list, flags.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module_var.h"

namespace radio {

constexpr gauge::StaticImageElement make_background(const gauge::GaugeHeader* gauge,
                                                    std::int32_t bitmap, std::uint32_t image_flags,
                                                    gauge::ElementHeader* const* children) {
  return {.common = {.kind = gauge::kStaticImage,
                     .resource_id = bitmap,
                     .gauge = gauge,
                     .children = children,
                     .image_flags = image_flags}};
}

struct IconParams {
  std::int32_t first_bitmap;
  std::int32_t x, y;
  std::uint32_t token = 0;  // none: the callback says which frame
  std::uint32_t frames;
  gauge::IconCallback callback = nullptr;
  const gauge::FailureRecord* failures = nullptr;
  std::uint32_t image_flags;
};

constexpr gauge::IconElement make_icon(const gauge::GaugeHeader* gauge, const IconParams& s) {
  return {.common = {.kind = gauge::kIcon,
                     .resource_id = s.first_bitmap,
                     .position_x = s.x,
                     .position_y = s.y,
                     .gauge = gauge,
                     .failures = s.failures,
                     .image_flags = s.image_flags},
          .source = gauge::bind_var(s.token),
          .frame_count = s.frames,
          .callback = s.callback};
}

// The lit frequency displays of the radio stack: six characters in the Quartz
// face on black, highlighted in white while the host selects a group.
struct TextDisplayParams {
  std::int32_t x, y;
  std::uint32_t tokens[3];
  gauge::StringCallback callback;
  const gauge::FailureRecord* failures;
  std::int32_t box_width, box_height;
  std::uint32_t text_color;  // 0x00BBGGRR
  const gauge::SelectionRecord* selections;
};

inline constexpr std::uint32_t kDisplayMaxChars = 6;

constexpr gauge::StringElement make_text_display(const gauge::GaugeHeader* gauge,
                                                 const TextDisplayParams& s) {
  return {.common = {.kind = gauge::kString,
                     .resource_id = -1,
                     .position_x = s.x,
                     .position_y = s.y,
                     .gauge = gauge,
                     .failures = s.failures,
                     .image_flags = gauge::kImageFlagLit},
          .source = {gauge::bind_var(s.tokens[0]), gauge::bind_var(s.tokens[1]),
                     gauge::bind_var(s.tokens[2])},
          .box_width = s.box_width,
          .box_height = s.box_height,
          .text_color = s.text_color,
          .background_color = 0x000000,
          .highlight_color = 0xFFFFFF,
          .font_face = "Quartz",
          .font_weight = 400,
          .charset = 1,
          .placement = gauge::kTextCentredSingleLine,
          .max_chars = kDisplayMaxChars,
          .selections = s.selections,
          .callback = s.callback};
}

}  // namespace radio
