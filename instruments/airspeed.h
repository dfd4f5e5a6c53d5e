// Asi: the airspeed indicator, 0 to 160 knots clockwise from the top.
#pragma once

#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_readings.h"
#include "instruments/needle_dial.h"

namespace instruments {

inline constexpr gauge::NeedleCallback airspeed_knots = clamped_needle<0.0, 160.0>;

inline constexpr gauge::FailureRecord kAsiNeedleFailures[] = {failure(6, 1), failure(3, 1), {}};

inline constexpr NeedleDialSpec<8> kAsi{
    .name = "Asi",
    .default_width_mm = 115,
    .help_id = 0xab02,
    .face_bitmap = 272,  // 302 x 302
    .face_image_flags = gauge::kImageFlag81,
    .face_failures = nullptr,
    .needle_bitmap = 273,  // 184 x 20
    .pivot_x = dial::kAirspeedKnots.pivot_x,
    .pivot_y = dial::kAirspeedKnots.pivot_y,
    .needle_pivot_x = 51,
    .needle_pivot_y = 10,
    .needle_failures = kAsiNeedleFailures,
    .source_token = gauge::var::kIndicatedAirspeed,
    .callback = airspeed_knots,
    .max_turn_deg = 6,
    .scale = dial::kAirspeedKnots.points,
};

template <ZoomArea Zoom>
using AirspeedIndicator = NeedleDial<8, Zoom>;

template <ZoomArea Zoom>
constexpr AirspeedIndicator<Zoom> make_asi(AirspeedIndicator<Zoom>& self) {
  return make_needle_dial(self, kAsi);
}

}  // namespace instruments
