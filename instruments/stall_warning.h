// Warning_stall: the stall warning lamp, lit while the stall warning is on.
// Base and dark frame are black, so nothing shows while the warning is off.
#pragma once

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/limited_reading.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_vars.h"
#include "instruments/instrument_bitmaps.h"

namespace instruments {

// 0 selects the dark frame, 1 the lit lamp.
inline constexpr gauge::IconCallback stall_lamp_frame = gauge::frame_of_reading;

inline constexpr gauge::FailureRecord kStallLampFailures[] = {
    gauge::failure(20, 3), gauge::failure(21, 3), {}};

struct StallWarning {
  gauge::GaugeHeader header;
  gauge::StaticImageElement base;
  gauge::IconElement lamp;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* base_children[2];
  gauge::MouseRecords<3> mouse;  // takes no clicks
};

constexpr StallWarning make_stall_warning(StallWarning& self) {
  using namespace gauge;
  return StallWarning{
      .header = make_gauge_header("Warning_stall", self.root, 60, self.mouse.items),
      .base = make_image(&self.header, self.base_children,
                         {.bitmap = bitmap::kStallWarningFace.number, .image_flags = kImageFlag3}),
      .lamp = make_icon(&self.header, nullptr,
                        {.first_bitmap = bitmap::kStallWarningLamp.number,
                         .frames = bitmap::kStallWarningLamp.frames,
                         .image_flags = kImageFlagLit,
                         .token = var::kStallWarning,
                         .callback = stall_lamp_frame,
                         .failures = kStallLampFailures}),
      .root = {&self.base.common, nullptr},
      .base_children = {&self.lamp.common, nullptr},
      .mouse = gauge_mouse_areas(0),
  };
}

}  // namespace instruments
