// Warning_stall: the stall warning lamp, lit while the stall warning is on.
// Base and dark frame are black, so nothing shows while the warning is off.
#pragma once

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_vars.h"
#include "instruments/instrument_readings.h"

namespace instruments {

// 0 selects the dark frame, 1 the lit lamp.
inline constexpr gauge::IconCallback stall_lamp_frame = frame_of_reading;

inline constexpr gauge::FailureRecord kStallLampFailures[] = {failure(20, 3), failure(21, 3), {}};

struct StallWarning {
  gauge::GaugeHeader header;
  gauge::StaticImageElement base;
  gauge::IconElement lamp;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* base_children[2];
  gauge::MouseRect mouse[3];  // takes no clicks
};

constexpr StallWarning make_stall_warning(StallWarning& self) {
  using namespace gauge;
  return StallWarning{
      .header = make_gauge_header("Warning_stall", self.root, 60, self.mouse),
      .base = {.common = {.kind = kStaticImage,
                          .resource_id = 320,  // 38 x 36, black throughout
                          .gauge = &self.header,
                          .children = self.base_children,
                          .image_flags = kImageFlag3}},
      .lamp = {.common = {.kind = kIcon,
                          .resource_id = 322,  // dark 322 and lit 323, 38 x 36 each
                          .gauge = &self.header,
                          .failures = kStallLampFailures,
                          .image_flags = kImageFlagLit},
               .source = bind_var(var::kStallWarning),
               .switch_mode = 0,
               .frame_count = 2,
               .callback = stall_lamp_frame},
      .root = {&self.base.common, nullptr},
      .base_children = {&self.lamp.common, nullptr},
      .mouse = {mouse_whole_gauge(), mouse_end_parent(), mouse_end()},
  };
}

}  // namespace instruments
