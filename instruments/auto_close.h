// AutoClose: an invisible gauge that closes window 25 while the watched
// simulator value reads exactly 345218.0.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "instruments/instrument_bitmaps.h"

namespace instruments {

// Acts on the pre-update service code only.
void GAUGE_CALL auto_close_callback(gauge::GaugeHeader* gauge_header, std::int32_t service_code,
                                    std::uint32_t extra);

struct AutoClose {
  gauge::GaugeHeader header;
  gauge::StaticImageElement image;
  gauge::ElementHeader* root[2];
};

constexpr AutoClose make_auto_close(AutoClose& self) {
  using namespace gauge;
  return AutoClose{
      .header = make_gauge_header("AutoClose", self.root, 70, nullptr, auto_close_callback),
      .image = make_image(&self.header, nullptr, {.bitmap = bitmap::kAutoClose.number}),
      .root = {&self.image.common, nullptr},
  };
}

}  // namespace instruments
