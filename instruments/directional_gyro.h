// Gyro: the directional gyro, a compass card turning behind a fixed aircraft
// symbol, with a heading knob. The card turns by the heading itself.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/instrument_readings.h"
#include "instruments/zoom_area.h"

namespace instruments {

inline constexpr gauge::FailureRecord kGyroCardFailures[] = {
    failure(11, 1), failure(4, 1), failure(2, 1), {}};

inline constexpr Knob kGyroHeadingKnob{
    .x = 0,
    .y = 252,
    .size_px = 64,
    .help_id = 0xab35,
    .mouse_flags = gauge::kMouseLeftRepeat,
    .left_event = gauge::event::kGyroHeadingDecrease,
    .right_event = gauge::event::kGyroHeadingIncrease,
};

template <ZoomArea Zoom>
struct DirectionalGyro {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::SpriteElement card;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  KnobMouseAreas<Zoom> mouse;
};

template <ZoomArea Zoom>
constexpr DirectionalGyro<Zoom> make_directional_gyro(DirectionalGyro<Zoom>& self) {
  using namespace gauge;
  return DirectionalGyro<Zoom>{
      .header = make_gauge_header("Gyro", self.root, 115, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = 384,  // 300 x 332, bezel and aircraft symbol
                          .gauge = &self.header,
                          .children = self.face_children,
                          .image_flags = kImageFlag1}},
      .card = {.common = {.kind = kSprite,
                          .resource_id = 385,  // 256 x 256, window 386 (270 x 270)
                          .position_x = 18,
                          .position_y = 16,
                          .offset_x = 150,
                          .offset_y = 150,
                          .gauge = &self.header,
                          .failures = kGyroCardFailures,
                          .image_flags = kImageFlag83},
               .rotation_source = bind_var(var::kGyroHeading),
               .rotation_factor = 1.0,
               .texture_scale_x = 0.95f,
               .texture_scale_y = 0.95f},
      .root = {&self.face.common, nullptr},
      .face_children = {&self.card.common, nullptr},
      .mouse = knob_mouse_areas<Zoom>(0xab34, kGyroHeadingKnob),
  };
}

}  // namespace instruments
