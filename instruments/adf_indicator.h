// Adf: the ADF indicator, a rotatable compass card set by a knob, an arrow
// pointing to the tuned beacon and a fixed lubber mark.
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

// The arrow bitmap points right, so bearing 0 (beacon ahead) is -90 degrees;
// the angle is not reduced to any range.
double GAUGE_CALL adf_needle_deg(gauge::NeedleElement* needle);

struct AdfIndicatorBitmaps {
  std::int32_t face = 0;    // 302 x 302
  std::int32_t lubber = 0;  // 302 x 302, black but for the index at the top
  std::int32_t needle = 0;  // 179 x 15
  std::int32_t card = 0;    // 256 x 256; its window (269 x 265) is the next number
};

inline constexpr AdfIndicatorBitmaps kAdfIndicatorBitmaps{
    .face = 304, .lubber = 305, .needle = 306, .card = 308};

struct AdfIndicatorBuild {
  AdfIndicatorBitmaps bitmaps;
  ZoomArea zoom;
};

inline constexpr gauge::FailureRecord kAdfNeedleFailures[] = {
    failure(20, 2), failure(21, 2), failure(5, 2), {}};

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
  gauge::StaticImageElement face;
  gauge::SpriteElement card;
  gauge::NeedleElement needle;
  gauge::StaticImageElement lubber;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* card_children[2];
  gauge::ElementHeader* needle_children[2];
  KnobMouseAreas<Build.zoom> mouse;
};

template <AdfIndicatorBuild Build>
constexpr AdfIndicator<Build> make_adf_indicator(AdfIndicator<Build>& self) {
  using namespace gauge;
  constexpr AdfIndicatorBitmaps bitmaps = Build.bitmaps;
  return AdfIndicator<Build>{
      .header = make_gauge_header("Adf", self.root, 110, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = bitmaps.face,
                          .gauge = &self.header,
                          .children = self.face_children,
                          .image_flags = kImageFlag1}},
      .card = {.common = {.kind = kSprite,
                          .resource_id = bitmaps.card,
                          .position_x = 15,
                          .position_y = 14,
                          .offset_x = 150,
                          .offset_y = 150,
                          .gauge = &self.header,
                          .children = self.card_children,
                          .image_flags = kImageFlag83},
               .rotation_source = bind_var(var::kAdfCard),
               .rotation_factor = 1.0,
               .texture_scale_x = 0.96f,
               .texture_scale_y = 0.96f},
      .needle = {.common = {.kind = kNeedle,
                            .resource_id = bitmaps.needle,
                            .position_x = 150,
                            .position_y = 150,
                            .offset_x = 89,
                            .offset_y = 7,
                            .gauge = &self.header,
                            .children = self.needle_children,
                            .failures = kAdfNeedleFailures,
                            .image_flags = kImageFlag3},
                 .source = bind_var(var::kAdfBearing),
                 .max_turn_deg = 0,
                 .callback = adf_needle_deg},
      .lubber = {.common = {.kind = kStaticImage,
                            .resource_id = bitmaps.lubber,
                            .gauge = &self.header,
                            .image_flags = kImageFlag1}},
      .root = {&self.face.common, nullptr},
      .face_children = {&self.card.common, nullptr},
      .card_children = {&self.needle.common, nullptr},
      .needle_children = {&self.lubber.common, nullptr},
      .mouse = knob_mouse_areas<Build.zoom>(0xab00, kAdfCardKnob),
  };
}

}  // namespace instruments
