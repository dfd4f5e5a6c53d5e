// The instruments' pictures, each drawn by one function from its bitmap
// numbers, so that every module build draws the same ones.
#pragma once

#include <vector>

#include "bitmap.h"

namespace art {

using Set = std::vector<Bitmap>;

inline void add(Set& set, Set more) {
  for (Bitmap& bmp : more) set.push_back(std::move(bmp));
}

Set vertical_speed();
Set airspeed();
Set tachometer();
Set altimeter();
Set turn_coordinator(int face, int flag_cover, int ball, int aircraft_symbol);
Set directional_gyro();
Set adf_indicator(int face, int lubber, int needle, int card);
Set vor_indicator(int face, int pivot_cap, int needle, int to_from, int card);
Set clock(int face, int hour_hand, int minute_hand, int second_hand);
Set stall_warning();

}  // namespace art
