// Vsi: the vertical speed indicator, -2 000 to +2 000 feet per minute with 0
// at nine o'clock.
#pragma once

#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_readings.h"
#include "instruments/needle_dial.h"

namespace instruments {

// The simulator's vertical speed times 0.769 is feet per minute; the needle
// stops at the ends of the dial.
inline constexpr gauge::NeedleCallback vertical_speed_fpm = clamped_needle<-2000.0, 2000.0, 0.769>;

inline constexpr gauge::FailureRecord kVsiFaceFailures[] = {failure(19, 1), failure(3, 2), {}};

inline constexpr NeedleDialSpec<9> kVsi{
    .name = "Vsi",
    .default_width_mm = 115,
    .help_id = 0xab76,
    .face_bitmap = 256,  // 302 x 302
    .face_image_flags = gauge::kImageFlag81,
    .face_failures = kVsiFaceFailures,
    .needle_bitmap = 257,  // 200 x 20
    .pivot_x = dial::kVerticalSpeedFpm.pivot_x,
    .pivot_y = dial::kVerticalSpeedFpm.pivot_y,
    .needle_pivot_x = 62,
    .needle_pivot_y = 10,
    .needle_failures = nullptr,
    .source_token = gauge::var::kVerticalSpeed,
    .callback = vertical_speed_fpm,
    .max_turn_deg = 6,
    .scale = dial::kVerticalSpeedFpm.points,
};

template <ZoomArea Zoom>
using VerticalSpeedIndicator = NeedleDial<9, Zoom>;

template <ZoomArea Zoom>
constexpr VerticalSpeedIndicator<Zoom> make_vsi(VerticalSpeedIndicator<Zoom>& self) {
  return make_needle_dial(self, kVsi);
}

}  // namespace instruments
