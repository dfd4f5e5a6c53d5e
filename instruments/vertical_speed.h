// Vsi: the vertical speed indicator, -2 000 to +2 000 feet per minute with 0
// at nine o'clock.
#pragma once

#include "frame/limited_reading.h"
#include "frame/needle_dial.h"
#include "frame/sim_units.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"

namespace instruments {

// The simulator's vertical speed times 0.769 is feet per minute; the needle
// stops at the ends of the dial.
inline constexpr gauge::NeedleCallback vertical_speed_fpm =
    gauge::limited_needle<gauge::times<gauge::units::kVerticalSpeedFpmPerUnit>,
                          gauge::clamp_to(-2000.0, 2000.0, gauge::Unordered::kReadsZero)>;

inline constexpr gauge::FailureRecord kVsiFaceFailures[] = {
    gauge::failure(19, 1), gauge::failure(3, 2), {}};

inline constexpr gauge::NeedleDialSpec<9> kVsi{
    .name = "Vsi",
    .width_mm = 115,
    .face = {.bitmap = bitmap::kVsiFace.number,
             .image_flags = gauge::kImageFlag81,
             .failures = kVsiFaceFailures},
    .needle_bitmap = bitmap::kVsiNeedle.number,
    .needle_pivot_x = 62,
    .needle_pivot_y = 10,
    .token = gauge::var::kVerticalSpeed,
    .callback = vertical_speed_fpm,
    .scale = dial::kVerticalSpeedFpm,
};

template <ZoomArea Zoom>
using VerticalSpeedIndicator = gauge::NeedleDial<9, PlainMouseAreas<Zoom>>;

template <ZoomArea Zoom>
constexpr VerticalSpeedIndicator<Zoom> make_vsi(VerticalSpeedIndicator<Zoom>& self) {
  return gauge::make_needle_dial(self, kVsi, plain_mouse_areas<Zoom>(0xab76));
}

}  // namespace instruments
