// Altimetro: the three-pointer sensitive altimeter with its barometric scale
// card and setting knob.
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

// Pointer positions from the altitude in feet truncated toward zero: feet
// within the current 1 000, tens of feet within the current 10 000, hundreds of feet.
double GAUGE_CALL altimeter_pointer_100ft(gauge::NeedleElement* pointer);
double GAUGE_CALL altimeter_pointer_1000ft(gauge::NeedleElement* pointer);
double GAUGE_CALL altimeter_pointer_10000ft(gauge::NeedleElement* pointer);
// The card turns one degree per 0.01 inHg from 28.1 to 31.5.
double GAUGE_CALL altimeter_baro_card_deg(gauge::SpriteElement* card);

struct AltimeterBuild {
  std::uint32_t face_image_flags = 0;
  ZoomArea zoom;
};

inline constexpr gauge::FailureRecord kAltimeterFailures[] = {failure(7, 1), failure(3, 1), {}};

inline constexpr std::array<gauge::NonlinearityEntry, 2> kAltimeterPointerScale =
    dial::kAltimeterPointer.points;

inline constexpr Knob kBaroKnob{
    .x = 6,
    .y = 241,
    .size_px = 64,
    .help_id = 0xab08,
    .mouse_flags = gauge::kMouseLeftRepeat,
    .left_event = gauge::event::kBaroDecrease,
    .right_event = gauge::event::kBaroIncrease,
};

template <AltimeterBuild Build>
struct Altimeter {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::SpriteElement baro_card;
  gauge::NeedleElement pointer_10000ft;
  gauge::NeedleElement pointer_1000ft;
  gauge::NeedleElement pointer_100ft;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* baro_card_children[2];
  gauge::ElementHeader* pointer_10000ft_children[2];
  gauge::ElementHeader* pointer_1000ft_children[2];
  std::array<gauge::NonlinearityEntry, 2> scale_10000ft;
  std::array<gauge::NonlinearityEntry, 2> scale_1000ft;
  std::array<gauge::NonlinearityEntry, 2> scale_100ft;
  KnobMouseAreas<Build.zoom> mouse;
};

// All three pointers turn about the same dial point.
constexpr gauge::NeedleElement altimeter_pointer(const gauge::GaugeHeader& gauge_header,
                                                 std::int32_t bitmap, std::int32_t pivot_x,
                                                 std::int32_t pivot_y,
                                                 gauge::ElementHeader* const* children,
                                                 gauge::NonlinearityEntry* scale,
                                                 gauge::NeedleCallback callback) {
  using namespace gauge;
  return NeedleElement{.common = {.kind = kNeedle,
                                  .resource_id = bitmap,
                                  .position_x = dial::kAltimeterPointer.pivot_x,
                                  .position_y = dial::kAltimeterPointer.pivot_y,
                                  .offset_x = pivot_x,
                                  .offset_y = pivot_y,
                                  .gauge = &gauge_header,
                                  .children = children,
                                  .failures = kAltimeterFailures,
                                  .image_flags = kImageFlag3},
                       .source = bind_var(var::kAltimeterFeet),
                       .table = scale,
                       .table_entries = 2,
                       .max_turn_deg = 0,
                       .callback = callback};
}

template <AltimeterBuild Build>
constexpr Altimeter<Build> make_altimeter(Altimeter<Build>& self) {
  using namespace gauge;
  return Altimeter<Build>{
      .header = make_gauge_header("Altimetro", self.root, 115, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = 304,  // 307 x 311
                          .gauge = &self.header,
                          .children = self.face_children,
                          .image_flags = Build.face_image_flags}},
      .baro_card = {.common = {.kind = kSprite,
                               .resource_id = 309,  // 261 x 262, window 310 (36 x 53)
                               .position_x = 229,
                               .position_y = 130,
                               .offset_x = 154,
                               .offset_y = 156,
                               .gauge = &self.header,
                               .children = self.baro_card_children,
                               .failures = kAltimeterFailures,
                               .image_flags = kImageFlag81},
                    .rotation_source = bind_var(var::kBaroSetting),
                    .rotation_factor = 1.0,
                    .texture_scale_x = 1.1f,
                    .texture_scale_y = 1.1f,
                    .rotation_callback = altimeter_baro_card_deg},
      // 81 x 33: circular hub with a thin pointer
      .pointer_10000ft = altimeter_pointer(self.header, 305, 17, 16, self.pointer_10000ft_children,
                                           self.scale_10000ft.data(), altimeter_pointer_10000ft),
      // 104 x 27: short wide arrow
      .pointer_1000ft = altimeter_pointer(self.header, 306, 15, 12, self.pointer_1000ft_children,
                                          self.scale_1000ft.data(), altimeter_pointer_1000ft),
      // 174 x 17: long thin hand
      .pointer_100ft = altimeter_pointer(self.header, 307, 50, 7, nullptr, self.scale_100ft.data(),
                                         altimeter_pointer_100ft),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.baro_card.common, nullptr},
      .baro_card_children = {&self.pointer_10000ft.common, nullptr},
      .pointer_10000ft_children = {&self.pointer_1000ft.common, nullptr},
      .pointer_1000ft_children = {&self.pointer_100ft.common, nullptr},
      .scale_10000ft = kAltimeterPointerScale,
      .scale_1000ft = kAltimeterPointerScale,
      .scale_100ft = kAltimeterPointerScale,
      .mouse = knob_mouse_areas<Build.zoom>(0xab07, kBaroKnob),
  };
}

}  // namespace instruments
