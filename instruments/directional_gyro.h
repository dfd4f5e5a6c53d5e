// Gyro: the directional gyro, a compass card turning behind a fixed aircraft
// symbol, with a heading knob. The card turns by the heading itself.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "instruments/card_face.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// These failure records apply to the card only. There are three entries, then a value-initialised
// record to close the list.
inline constexpr gauge::FailureRecord kGyroCardFailures[] = {
    gauge::failure(11, 1), gauge::failure(4, 1), gauge::failure(2, 1), {}};

// The knob is a 64-pixel square at (0, 252). Its left half sends kGyroHeadingDecrease and its
// right half kGyroHeadingIncrease, repeating while held.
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
  // This is built with the overload that puts nothing over the card, so the card's children
  // pointer is nullptr. The fixed aircraft symbol lies in the face bitmap itself.
  CardFace dial;
  gauge::ElementHeader* root[2];
  KnobMouseAreas<Zoom> mouse;
};

template <ZoomArea Zoom>
constexpr DirectionalGyro<Zoom> make_directional_gyro(DirectionalGyro<Zoom>& self) {
  using namespace gauge;
  // The root is the face. make_card_face has already hung the card from the face's children, so
  // the root needs only the face.
  return DirectionalGyro<Zoom>{
      .header = make_gauge_header("Gyro", self.root, 115, self.mouse.items),
      .dial = make_card_face(self.header, self.dial, bitmap::kGyroFace.number,
                             {.bitmap = bitmap::kGyroCard.number,
                              .x = 18,
                              .y = 16,
                              .token = var::kGyroHeading,
                              .texture_scale = 0.95f,
                              .failures = kGyroCardFailures}),
      .root = {&self.dial.face.common, nullptr},
      .mouse = instrument_mouse_areas<Zoom>(0xab34, knob_group(kGyroHeadingKnob)),
  };
}

}  // namespace instruments
