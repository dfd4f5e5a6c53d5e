// The instruments' pictures, each drawn by one function from its bitmaps in
// the table, so that every module build draws the same ones.
#pragma once

#include <vector>

#include "bitmap.h"
#include "instruments/instrument_bitmaps.h"

namespace art {

using Set = std::vector<Bitmap>;

inline void add(Set& set, Set more) {
  for (Bitmap& bmp : more) set.push_back(std::move(bmp));
}

Set vertical_speed();
Set airspeed();
Set tachometer();
Set altimeter();
Set turn_coordinator(const instruments::bitmap::TurnCoordinatorBitmaps& bitmaps);
Set directional_gyro();
Set adf_indicator(const instruments::bitmap::AdfIndicatorBitmaps& bitmaps);
Set vor_indicator(const instruments::bitmap::VorIndicatorBitmaps& bitmaps);
Set clock(const instruments::bitmap::ClockBitmaps& bitmaps);
Set stall_warning();

}  // namespace art
