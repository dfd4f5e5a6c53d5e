// Vor12: the VOR indicator, a course card set by the OBS knob, a course
// deviation needle hanging from the top of the dial and a TO/FROM window.
#pragma once

#include <array>
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "instruments/card_face.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// Code 1 (TO) shows frame 0, 2 (FROM) frame 1, 0 (no signal) the OFF flag,
// frame 2; any other code shows nothing. Only the low 16 bits are read.
double GAUGE_CALL vor_to_from_frame(gauge::IconElement* window);

struct VorIndicatorBuild {
  bitmap::VorIndicatorBitmaps bitmaps;
  ZoomArea zoom;
};

inline constexpr gauge::FailureRecord kVorFailures[] = {
    gauge::failure(20, 2), gauge::failure(14, 2), {}};

inline constexpr Knob kObsKnob{
    .x = 2,
    .y = 232,
    .size_px = 64,
    .help_id = 0xab73,
    .mouse_flags = gauge::kMouseLeftRepeat,
    .left_event = gauge::event::kVorCourseDecrease,
    .right_event = gauge::event::kVorCourseIncrease,
};

template <VorIndicatorBuild Build>
struct VorIndicator {
  gauge::GaugeHeader header;
  CardFace dial;
  gauge::IconElement to_from;
  gauge::NeedleElement needle;
  gauge::StaticImageElement pivot_cap;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* to_from_children[2];
  gauge::ElementHeader* needle_children[2];
  gauge::RecordArray<gauge::NonlinearityEntry, 3> scale;
  KnobMouseAreas<Build.zoom> mouse;
};

template <VorIndicatorBuild Build>
constexpr VorIndicator<Build> make_vor_indicator(VorIndicator<Build>& self) {
  using namespace gauge;
  constexpr bitmap::VorIndicatorBitmaps bitmaps = Build.bitmaps;
  return VorIndicator<Build>{
      .header = make_gauge_header("Vor12", self.root, 100, self.mouse.items),
      .dial = make_card_face(self.header, self.dial, bitmaps.face.number,
                             {.bitmap = bitmaps.card.number,
                              .x = 18,
                              .y = 16,
                              .token = var::kVorCourse,
                              .texture_scale = 0.96f},
                             &self.to_from.common),
      .to_from = make_icon(&self.header, self.to_from_children,
                           {.first_bitmap = bitmaps.to_from.number,
                            .frames = bitmaps.to_from.frames,
                            .x = 179,
                            .y = 139,
                            .token = var::kVorToFrom,
                            .callback = vor_to_from_frame,
                            .failures = kVorFailures}),
      // The pivot lies 25 pixels left of the bar, near the top of the dial.
      // Full right deflection first: the table runs from +1 down to -1.
      .needle = make_needle(&self.header, self.needle_children,
                            {.bitmap = bitmaps.needle.number,
                             .x = dial::kCourseDeviation.pivot_x,
                             .y = dial::kCourseDeviation.pivot_y,
                             .pivot_x = -25,
                             .pivot_y = 5,
                             .token = var::kVorDeviation,
                             .scale = self.scale.items,
                             .failures = kVorFailures}),
      .pivot_cap = make_image(&self.header, nullptr,
                              {.bitmap = bitmaps.pivot_cap.number, .x = 141, .y = 55}),
      .root = {&self.dial.face.common, nullptr},
      .to_from_children = {&self.needle.common, nullptr},
      .needle_children = {&self.pivot_cap.common, nullptr},
      .scale = dial::kCourseDeviation.points,
      .mouse = instrument_mouse_areas<Build.zoom>(0xab72, knob_group(kObsKnob)),
  };
}

}  // namespace instruments
