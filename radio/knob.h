// Knob and switch positions kept by the module: the icon callback that shows
// a position and the click handlers that turn or set it.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace radio {

// One position toward 0 or toward `highest`; a knob at its end stop stays.
// Returns whether the knob moved.
inline bool turn_down(std::int8_t& position) {
  if (position <= 0) return false;
  --position;
  return true;
}

inline bool turn_up(std::int8_t& position, std::int8_t highest) {
  if (position >= highest) return false;
  ++position;
  return true;
}

template <std::int8_t* Position>
double GAUGE_CALL show_position(gauge::IconElement*) {
  return *Position;
}

template <std::int8_t* Position>
std::int32_t GAUGE_CALL turn_down_click(gauge::MousePoint*, std::uint32_t) {
  turn_down(*Position);
  return 0;
}

template <std::int8_t* Position, std::int8_t Highest>
std::int32_t GAUGE_CALL turn_up_click(gauge::MousePoint*, std::uint32_t) {
  turn_up(*Position, Highest);
  return 0;
}

template <std::int8_t* Position, std::int8_t Value>
std::int32_t GAUGE_CALL set_position_click(gauge::MousePoint*, std::uint32_t) {
  *Position = Value;
  return 0;
}

}  // namespace radio
