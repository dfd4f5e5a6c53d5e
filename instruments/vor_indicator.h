// Vor12: the VOR indicator, a course card set by the OBS knob, a course
// deviation needle hanging from the top of the dial and a TO/FROM window.
#pragma once

#include <array>
#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/instrument_readings.h"
#include "instruments/zoom_area.h"

namespace instruments {

// Code 1 (TO) shows frame 0, 2 (FROM) frame 1, 0 (no signal) the OFF flag,
// frame 2; any other code shows nothing. Only the low 16 bits are read.
double GAUGE_CALL vor_to_from_frame(gauge::IconElement* window);

struct VorIndicatorBitmaps {
  std::int32_t face = 0;       // 302 x 302
  std::int32_t pivot_cap = 0;  // 19 x 19
  std::int32_t needle = 0;     // 154 x 7
  std::int32_t to_from = 0;    // TO, FROM and OFF frames from here on, 31 x 28 each
  std::int32_t card = 0;       // 256 x 256; its window (265 x 265) is the next number
};

inline constexpr VorIndicatorBitmaps kVorIndicatorBitmaps{
    .face = 352, .pivot_cap = 353, .needle = 354, .to_from = 356, .card = 360};

struct VorIndicatorBuild {
  VorIndicatorBitmaps bitmaps;
  ZoomArea zoom;
};

inline constexpr gauge::FailureRecord kVorFailures[] = {failure(20, 2), failure(14, 2), {}};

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
  gauge::StaticImageElement face;
  gauge::SpriteElement card;
  gauge::IconElement to_from;
  gauge::NeedleElement needle;
  gauge::StaticImageElement pivot_cap;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* card_children[2];
  gauge::ElementHeader* to_from_children[2];
  gauge::ElementHeader* needle_children[2];
  std::array<gauge::NonlinearityEntry, 3> scale;
  KnobMouseAreas<Build.zoom> mouse;
};

template <VorIndicatorBuild Build>
constexpr VorIndicator<Build> make_vor_indicator(VorIndicator<Build>& self) {
  using namespace gauge;
  constexpr VorIndicatorBitmaps bitmaps = Build.bitmaps;
  return VorIndicator<Build>{
      .header = make_gauge_header("Vor12", self.root, 100, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = bitmaps.face,
                          .gauge = &self.header,
                          .children = self.face_children,
                          .image_flags = kImageFlag1}},
      .card = {.common = {.kind = kSprite,
                          .resource_id = bitmaps.card,
                          .position_x = 18,
                          .position_y = 16,
                          .offset_x = 150,
                          .offset_y = 150,
                          .gauge = &self.header,
                          .children = self.card_children,
                          .image_flags = kImageFlag83},
               .rotation_source = bind_var(var::kVorCourse),
               .rotation_factor = 1.0,
               .texture_scale_x = 0.96f,
               .texture_scale_y = 0.96f},
      .to_from = {.common = {.kind = kIcon,
                             .resource_id = bitmaps.to_from,
                             .position_x = 179,
                             .position_y = 139,
                             .gauge = &self.header,
                             .children = self.to_from_children,
                             .failures = kVorFailures,
                             .image_flags = kImageFlag3},
                  .source = bind_var(var::kVorToFrom),
                  .switch_mode = 0,
                  .frame_count = 3,
                  .callback = vor_to_from_frame},
      // The pivot lies 25 pixels left of the bar, near the top of the dial.
      .needle = {.common = {.kind = kNeedle,
                            .resource_id = bitmaps.needle,
                            .position_x = dial::kCourseDeviation.pivot_x,
                            .position_y = dial::kCourseDeviation.pivot_y,
                            .offset_x = -25,
                            .offset_y = 5,
                            .gauge = &self.header,
                            .children = self.needle_children,
                            .failures = kVorFailures,
                            .image_flags = kImageFlag3},
                 .source = bind_var(var::kVorDeviation),
                 .table = self.scale.data(),
                 .table_entries = 3,
                 .max_turn_deg = 6},
      .pivot_cap = {.common = {.kind = kStaticImage,
                               .resource_id = bitmaps.pivot_cap,
                               .position_x = 141,
                               .position_y = 55,
                               .gauge = &self.header,
                               .image_flags = kImageFlag1}},
      .root = {&self.face.common, nullptr},
      .face_children = {&self.card.common, nullptr},
      .card_children = {&self.to_from.common, nullptr},
      .to_from_children = {&self.needle.common, nullptr},
      .needle_children = {&self.pivot_cap.common, nullptr},
      // Full right deflection first: the table runs from +1 down to -1.
      .scale = dial::kCourseDeviation.points,
      .mouse = knob_mouse_areas<Build.zoom>(0xab72, kObsKnob),
  };
}

}  // namespace instruments
