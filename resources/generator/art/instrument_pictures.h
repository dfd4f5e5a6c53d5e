// The instruments' pictures, each drawn by one function from its bitmaps in
// the table, so that every module build draws the same ones.
#pragma once

#include <vector>

#include "art/art_sets.h"
#include "bitmap.h"
#include "draw/kit.h"
#include "instruments/instrument_bitmaps.h"

namespace art {

// A compass card, lettered inside r_inner, and the round window it shows
// through.
inline void add_compass_card(Set& set, const gauge::BitmapSize& card,
                             const gauge::BitmapSize& window, double r_inner) {
  set.push_back(compass_card(card, 127, r_inner, 16));
  set.push_back(window_disc(window));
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
