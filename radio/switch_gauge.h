// The small radio toggle switches: a base plate with a two-frame lever icon
// over it (frame 0 lever down, frame 1 lever up), its frame either the value
// of a simulator variable or what a callback returns.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"
#include "radio/radio_elements.h"

namespace radio {

inline constexpr std::int32_t kSwitchBaseBitmap = 352;   // 25 x 40
inline constexpr std::int32_t kSwitchLeverBitmap = 354;  // 354 down, 355 up
inline constexpr std::uint32_t kSwitchWidthMm = 25;

struct SwitchRecords {
  gauge::StaticImageElement base;
  gauge::IconElement lever;
  gauge::ElementHeader* base_children[2];
  gauge::ElementHeader* elements[2];
};

// `self` is the switch being defined: its records point at one another.
constexpr SwitchRecords make_switch(SwitchRecords& self, const gauge::GaugeHeader* gauge,
                                    std::uint32_t lever_token, gauge::IconCallback lever_callback) {
  return {
      .base = make_background(gauge, kSwitchBaseBitmap, gauge::kImageFlag1, self.base_children),
      .lever = make_icon(gauge, {.first_bitmap = kSwitchLeverBitmap,
                                 .x = 0,
                                 .y = 0,
                                 .token = lever_token,
                                 .frames = 2,
                                 .callback = lever_callback,
                                 .image_flags = gauge::kImageFlag3}),
      .base_children = {&self.lever.common, nullptr},
      .elements = {&self.base.common, nullptr},
  };
}

}  // namespace radio
