// A dial instrument that is a face with one needle over it: the shape of the
// vertical speed and airspeed indicators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// Constant description of one dial; make_needle_dial copies its scale into the dial and uses the
// other fields as given.
template <std::size_t ScalePoints>
struct NeedleDialSpec {
  const char* name;
  std::uint32_t default_width_mm;
  // Passed to plain_mouse_areas, with the zoom area, to build the dial's mouse records.
  std::uint32_t help_id;
  std::int32_t face_bitmap;
  std::uint32_t face_image_flags;
  const gauge::FailureRecord* face_failures;
  std::int32_t needle_bitmap;
  std::int32_t pivot_x, pivot_y;                // on the dial
  std::int32_t needle_pivot_x, needle_pivot_y;  // in the needle bitmap
  const gauge::FailureRecord* needle_failures;
  // Token of the variable the needle reads; make_needle_dial binds it with bind_var.
  std::uint32_t source_token;
  gauge::NeedleCallback callback;
  std::int32_t max_turn_deg;
  std::array<gauge::NonlinearityEntry, ScalePoints> scale;
};

// Element tree: the face is the only root and the needle is the face's only child; each pointer
// list ends with nullptr, hence two slots.
template <std::size_t ScalePoints, ZoomArea Zoom>
struct NeedleDial {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::NeedleElement needle;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  std::array<gauge::NonlinearityEntry, ScalePoints> scale;  // the host writes its angles
  PlainMouseAreas<Zoom> mouse;
};

// Stores pointers into `self` (header, child lists, scale, mouse records), so the result is only
// usable as the initialiser of that same object, as in `d = make_needle_dial(d, spec)`.
template <std::size_t ScalePoints, ZoomArea Zoom>
constexpr NeedleDial<ScalePoints, Zoom> make_needle_dial(NeedleDial<ScalePoints, Zoom>& self,
                                                         const NeedleDialSpec<ScalePoints>& spec) {
  using namespace gauge;
  // The needle's table is the dial's own copy of spec.scale with exactly ScalePoints entries; the
  // face takes its image flags from the spec, while the needle is always given kImageFlag3.
  return NeedleDial<ScalePoints, Zoom>{
      .header = make_gauge_header(spec.name, self.root, spec.default_width_mm, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = spec.face_bitmap,
                          .gauge = &self.header,
                          .children = self.face_children,
                          .failures = spec.face_failures,
                          .image_flags = spec.face_image_flags}},
      .needle = {.common = {.kind = kNeedle,
                            .resource_id = spec.needle_bitmap,
                            .position_x = spec.pivot_x,
                            .position_y = spec.pivot_y,
                            .offset_x = spec.needle_pivot_x,
                            .offset_y = spec.needle_pivot_y,
                            .gauge = &self.header,
                            .failures = spec.needle_failures,
                            .image_flags = kImageFlag3},
                 .source = bind_var(spec.source_token),
                 .table = self.scale.data(),
                 .table_entries = ScalePoints,
                 .max_turn_deg = spec.max_turn_deg,
                 .callback = spec.callback},
      .root = {&self.face.common, nullptr},
      .face_children = {&self.needle.common, nullptr},
      .scale = spec.scale,
      .mouse = plain_mouse_areas<Zoom>(spec.help_id),
  };
}

}  // namespace instruments
