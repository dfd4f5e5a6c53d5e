// Adf: the ADF indicator, a rotatable compass card set by a knob, an arrow
// pointing to the tuned beacon and a fixed lubber mark.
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

// The arrow bitmap points right, so bearing 0 (beacon ahead) is -90 degrees;
// the angle is not reduced to any range.
double GAUGE_CALL adf_needle_deg(gauge::NeedleElement* needle);

// Passed as a non-type template argument, so the bitmaps and zoom area are compile-time constants
// of each AdfIndicator type.
struct AdfIndicatorBuild {
  bitmap::AdfIndicatorBitmaps bitmaps;
  ZoomArea zoom;
};

// The empty record ends the list.
inline constexpr gauge::FailureRecord kAdfNeedleFailures[] = {
    gauge::failure(20, 2), gauge::failure(21, 2), gauge::failure(5, 2), {}};

// Left click turns the card down and right click up; kMouseLeftRepeat lets a held left button
// repeat.
inline constexpr Knob kAdfCardKnob{
    .x = 3,
    .y = 232,
    .size_px = 64,
    .help_id = 0xab01,
    .mouse_flags = gauge::kMouseLeftRepeat,
    .left_event = gauge::event::kAdfCardDecrease,
    .right_event = gauge::event::kAdfCardIncrease,
};

template <AdfIndicatorBuild Build>
struct AdfIndicator {
  gauge::GaugeHeader header;
  CardFace dial;
  gauge::NeedleElement needle;
  gauge::StaticImageElement lubber;
  // Null-terminated: the card face is the only top-level element.
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* needle_children[2];
  KnobMouseAreas<Build.zoom> mouse;
};

// Every pointer in the result refers to members of self, not of the returned object; the card face
// is handed the needle's common header, and the lubber mark is the needle's child.
template <AdfIndicatorBuild Build>
constexpr AdfIndicator<Build> make_adf_indicator(AdfIndicator<Build>& self) {
  using namespace gauge;
  constexpr bitmap::AdfIndicatorBitmaps bitmaps = Build.bitmaps;
  return AdfIndicator<Build>{
      .header = make_gauge_header("Adf", self.root, 110, self.mouse.items),
      .dial = make_card_face(self.header, self.dial, bitmaps.face.number,
                             {.bitmap = bitmaps.card.number,
                              .x = 15,
                              .y = 14,
                              .token = var::kAdfCard,
                              .texture_scale = 0.96f},
                             &self.needle.common),
      .needle = make_needle(&self.header, self.needle_children,
                            {.bitmap = bitmaps.needle.number,
                             .x = 150,
                             .y = 150,
                             .pivot_x = 89,
                             .pivot_y = 7,
                             .token = var::kAdfBearing,
                             .callback = adf_needle_deg,
                             .max_turn_deg = 0,
                             .failures = kAdfNeedleFailures}),
      .lubber = make_image(&self.header, nullptr, {.bitmap = bitmaps.lubber.number}),
      .root = {&self.dial.face.common, nullptr},
      .needle_children = {&self.lubber.common, nullptr},
      .mouse = instrument_mouse_areas<Build.zoom>(0xab00, knob_group(kAdfCardKnob)),
  };
}

}  // namespace instruments
