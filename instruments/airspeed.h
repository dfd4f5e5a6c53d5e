// Asi: the airspeed indicator, 0 to 160 knots clockwise from the top.
#pragma once

#include "frame/limited_reading.h"
#include "frame/needle_dial.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"

namespace instruments {

// The reading is used unchanged and clamped to 0 to 160 knots; a NaN reading, unordered against
// the bounds, gives 0.
inline constexpr gauge::NeedleCallback airspeed_knots =
    gauge::limited_needle<gauge::unconverted,
                          gauge::clamp_to(0.0, 160.0, gauge::Unordered::kReadsZero)>;

// The empty record ends the list.
inline constexpr gauge::FailureRecord kAsiNeedleFailures[] = {
    gauge::failure(6, 1), gauge::failure(3, 1), {}};

inline constexpr gauge::NeedleDialSpec<8> kAsi{
    .name = "Asi",
    .width_mm = 115,
    .face = {.bitmap = bitmap::kAsiFace.number, .image_flags = gauge::kImageFlag81},
    .needle_bitmap = bitmap::kAsiNeedle.number,
    .needle_pivot_x = 51,
    .needle_pivot_y = 10,
    .token = gauge::var::kIndicatedAirspeed,
    .callback = airspeed_knots,
    .needle_failures = kAsiNeedleFailures,
    .scale = dial::kAirspeedKnots,
};

template <ZoomArea Zoom>
using AirspeedIndicator = gauge::NeedleDial<8, PlainMouseAreas<Zoom>>;

// Fills self from the kAsi spec together with the zoom area's plain mouse areas.
template <ZoomArea Zoom>
constexpr AirspeedIndicator<Zoom> make_asi(AirspeedIndicator<Zoom>& self) {
  return gauge::make_needle_dial(self, kAsi, plain_mouse_areas<Zoom>(0xab02));
}

}  // namespace instruments
