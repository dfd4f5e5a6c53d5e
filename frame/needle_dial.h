// A dial that is a face with one needle over it, the needle turning about the
// dial scale's pivot through the scale's points; its mouse areas are the
// gauge's own list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/dial_scale.h"
#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"

namespace gauge {

template <std::size_t ScalePoints>
struct NeedleDialSpec {
  const char* name;
  std::uint32_t width_mm;
  ImageSpec face;
  std::int32_t needle_bitmap;
  std::int32_t needle_pivot_x, needle_pivot_y;  // in the needle bitmap
  std::uint32_t token;
  NeedleCallback callback;
  const FailureRecord* needle_failures = nullptr;
  DialScale<ScalePoints> scale;
};

template <std::size_t ScalePoints, class MouseList>
struct NeedleDial {
  GaugeHeader header;
  StaticImageElement face;
  NeedleElement needle;
  ElementHeader* root[2];
  ElementHeader* face_children[2];
  RecordArray<NonlinearityEntry, ScalePoints> scale;  // the host writes its angles
  MouseList mouse;
};

// `self` is the dial being defined: its records point at one another.
template <std::size_t ScalePoints, class MouseList>
constexpr NeedleDial<ScalePoints, MouseList> make_needle_dial(
    NeedleDial<ScalePoints, MouseList>& self, const NeedleDialSpec<ScalePoints>& s,
    const MouseList& mouse) {
  return {
      .header = make_gauge_header(s.name, self.root, s.width_mm, self.mouse.items),
      .face = make_image(&self.header, self.face_children, s.face),
      .needle = make_needle(&self.header, nullptr,
                            {.bitmap = s.needle_bitmap,
                             .x = s.scale.pivot_x,
                             .y = s.scale.pivot_y,
                             .pivot_x = s.needle_pivot_x,
                             .pivot_y = s.needle_pivot_y,
                             .token = s.token,
                             .callback = s.callback,
                             .scale = self.scale.items,
                             .failures = s.needle_failures}),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.needle.common, nullptr},
      .scale = s.scale.points,
      .mouse = mouse,
  };
}

}  // namespace gauge
