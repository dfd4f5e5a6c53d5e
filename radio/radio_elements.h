// The lit frequency displays of the radio stack: six characters in the Quartz
// face on black, highlighted in white while the host selects a group.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"

namespace radio {

inline constexpr std::uint32_t kDisplayMaxChars = 6;

constexpr gauge::TextSpec frequency_display(gauge::TextSpec s) {
  s.background_color = 0x000000;
  s.highlight_color = 0xFFFFFF;
  s.font_face = "Quartz";
  s.max_chars = kDisplayMaxChars;
  return s;
}

}  // namespace radio
