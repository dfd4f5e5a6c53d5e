// The small radio toggle switches: a base plate with a two-frame lever icon
// over it (frame 0 lever down, frame 1 lever up), its frame either the value
// of a simulator variable or what a callback returns.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "radio/radio_bitmaps.h"

namespace radio {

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
      .base = gauge::make_image(gauge, self.base_children, {.bitmap = bitmap::kSwitchBase.number}),
      .lever = gauge::make_icon(gauge, nullptr,
                                {.first_bitmap = bitmap::kSwitchLever.number,
                                 .frames = bitmap::kSwitchLever.frames,
                                 .token = lever_token,
                                 .callback = lever_callback}),
      .base_children = {&self.lever.common, nullptr},
      .elements = {&self.base.common, nullptr},
  };
}

}  // namespace radio
