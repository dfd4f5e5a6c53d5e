// Altimetro: the three-pointer sensitive altimeter with its barometric scale
// card and setting knob.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// Pointer positions from the altitude in feet truncated toward zero: feet
// within the current 1 000, tens of feet within the current 10 000, hundreds of feet.
double GAUGE_CALL altimeter_pointer_100ft(gauge::NeedleElement* pointer);
// Each of the three pointers below is built with exactly one of these callbacks: 10 000 ft, 1 000
// ft and 100 ft.
double GAUGE_CALL altimeter_pointer_1000ft(gauge::NeedleElement* pointer);
double GAUGE_CALL altimeter_pointer_10000ft(gauge::NeedleElement* pointer);
// The card turns one degree per 0.01 inHg from 28.1 to 31.5.
double GAUGE_CALL altimeter_baro_card_deg(gauge::SpriteElement* card);

// Compile-time settings of one altimeter build. It is a template argument of Altimeter and
// make_altimeter, so each distinct value makes a distinct gauge type.
struct AltimeterBuild {
  // Passed unchanged as the face image's flags. The full FlightInstruments build gives
  // kImageFlag81, and the other two builds give kImageFlag1.
  std::uint32_t face_image_flags = 0;
  // Selects the zoom records in the mouse list and fixes the type of `mouse`.
  ZoomArea zoom;
};

// Shared by the baro card and all three pointers. The trailing value-initialised record closes the
// list.
inline constexpr gauge::FailureRecord kAltimeterFailures[] = {
    gauge::failure(7, 1), gauge::failure(3, 1), {}};

// This two-point table is copied into a separate array for each pointer. make_needle takes a span
// over writable entries, so the three needles cannot share one constant.
inline constexpr gauge::RecordArray<gauge::NonlinearityEntry, 2> kAltimeterPointerScale =
    dial::kAltimeterPointer.points;

// The knob is a 64-pixel square at (6, 241). Its left 32 pixels send kBaroDecrease and its right
// 32 send kBaroIncrease, repeating while held.
inline constexpr Knob kBaroKnob{
    .x = 6,
    .y = 241,
    .size_px = 64,
    .help_id = 0xab08,
    .mouse_flags = gauge::kMouseLeftRepeat,
    .left_event = gauge::event::kBaroDecrease,
    .right_event = gauge::event::kBaroIncrease,
};

// All the gauge's records live in one object, so they can point at each other when built at
// compile time. The header's root is the face. Each children list then holds the next record,
// giving face, baro card, 10 000 ft, 1 000 ft and 100 ft pointers, each drawn over the one before.
template <AltimeterBuild Build>
struct Altimeter {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::SpriteElement baro_card;
  gauge::NeedleElement pointer_10000ft;
  gauge::NeedleElement pointer_1000ft;
  gauge::NeedleElement pointer_100ft;
  // Each children array holds one record pointer followed by nullptr.
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* baro_card_children[2];
  gauge::ElementHeader* pointer_10000ft_children[2];
  gauge::ElementHeader* pointer_1000ft_children[2];
  // The needles built below receive spans over these three arrays, so each array must outlive its
  // needle, which it does as a member of the same object.
  gauge::RecordArray<gauge::NonlinearityEntry, 2> scale_10000ft;
  gauge::RecordArray<gauge::NonlinearityEntry, 2> scale_1000ft;
  gauge::RecordArray<gauge::NonlinearityEntry, 2> scale_100ft;
  // Its type depends on the build's zoom area, so builds with and without zoom differ in layout.
  KnobMouseAreas<Build.zoom> mouse;
};

// All three pointers turn about the same dial point.
constexpr gauge::NeedleElement altimeter_pointer(const gauge::GaugeHeader& gauge_header,
                                                 std::int32_t bitmap, std::int32_t pivot_x,
                                                 std::int32_t pivot_y,
                                                 gauge::ElementHeader* const* children,
                                                 std::span<gauge::NonlinearityEntry> scale,
                                                 gauge::NeedleCallback callback) {
  // Every pointer is placed at the dial pivot from kAltimeterPointer and reads kAltimeterFeet.
  // Callers differ only in the bitmap, the point of the bitmap that sits on the pivot, the
  // children, the scale and the callback.
  return gauge::make_needle(&gauge_header, children,
                            {.bitmap = bitmap,
                             .x = dial::kAltimeterPointer.pivot_x,
                             .y = dial::kAltimeterPointer.pivot_y,
                             .pivot_x = pivot_x,
                             .pivot_y = pivot_y,
                             .token = gauge::var::kAltimeterFeet,
                             .callback = callback,
                             .scale = scale,
                             .max_turn_deg = 0,
                             .failures = kAltimeterFailures});
}

// `self` must be the very object being initialised, as in `constinit X x = make_altimeter(x)`. All
// the pointers written into the result aim at members of `self`, so the returned value is only
// valid once stored there.
template <AltimeterBuild Build>
constexpr Altimeter<Build> make_altimeter(Altimeter<Build>& self) {
  using namespace gauge;
  // The 100 ft pointer gets nullptr children, so it is last in the chain and drawn on top. The
  // whole face carries help id 0xab07, and the baro knob adds its own group.
  return Altimeter<Build>{
      .header = make_gauge_header("Altimetro", self.root, 115, self.mouse.items),
      .face = make_image(
          &self.header, self.face_children,
          {.bitmap = bitmap::kAltimeterFace.number, .image_flags = Build.face_image_flags}),
      .baro_card = make_card(&self.header, self.baro_card_children,
                             {.bitmap = bitmap::kBaroCard.number,
                              .x = 229,
                              .y = 130,
                              .centre_x = 154,
                              .centre_y = 156,
                              .token = var::kBaroSetting,
                              .texture_scale = 1.1f,
                              .callback = altimeter_baro_card_deg,
                              .failures = kAltimeterFailures,
                              .image_flags = kImageFlag81}),
      .pointer_10000ft = altimeter_pointer(self.header, bitmap::kAltimeterPointer10000ft.number, 17,
                                           16, self.pointer_10000ft_children,
                                           self.scale_10000ft.items, altimeter_pointer_10000ft),
      .pointer_1000ft = altimeter_pointer(self.header, bitmap::kAltimeterPointer1000ft.number, 15,
                                          12, self.pointer_1000ft_children, self.scale_1000ft.items,
                                          altimeter_pointer_1000ft),
      .pointer_100ft = altimeter_pointer(self.header, bitmap::kAltimeterPointer100ft.number, 50, 7,
                                         nullptr, self.scale_100ft.items, altimeter_pointer_100ft),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.baro_card.common, nullptr},
      .baro_card_children = {&self.pointer_10000ft.common, nullptr},
      .pointer_10000ft_children = {&self.pointer_1000ft.common, nullptr},
      .pointer_1000ft_children = {&self.pointer_100ft.common, nullptr},
      .scale_10000ft = kAltimeterPointerScale,
      .scale_1000ft = kAltimeterPointerScale,
      .scale_100ft = kAltimeterPointerScale,
      .mouse = instrument_mouse_areas<Build.zoom>(0xab07, knob_group(kBaroKnob)),
  };
}

}  // namespace instruments
