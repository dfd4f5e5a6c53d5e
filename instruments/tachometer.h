// Rpm: the engine tachometer, 300 to 3 500 rpm, with an hour meter of four
// whole-hour drums and a tenths drum in the lower half of the dial.
#pragma once

#include <array>
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/limited_reading.h"
#include "frame/module.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_bitmaps.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/zoom_area.h"

namespace instruments {

// The reading is used unconverted and clamped to 0 to 3 500; an unordered reading, such as NaN,
// reads 0.
inline constexpr gauge::NeedleCallback engine_speed_rpm =
    gauge::limited_needle<gauge::unconverted,
                          gauge::clamp_to(0.0, 3500.0, gauge::Unordered::kReadsZero)>;

// Hour meter drums, from the hour meter's seconds. The thousands drum is not
// reduced to one digit; the tenths drum gets hundredths of the current hour
// with their fraction, so that its strip scrolls.
double GAUGE_CALL hour_meter_thousands(gauge::MovingImageElement* drum);
// Each drum shows whole_hours / place % 10. At 1 234.56 hours the drums show 1, 2, 3 and 4, and
// the tenths drum gets 56 hundredths. At 12 345 hours the thousands drum gets 12.
double GAUGE_CALL hour_meter_hundreds(gauge::MovingImageElement* drum);
double GAUGE_CALL hour_meter_tens(gauge::MovingImageElement* drum);
double GAUGE_CALL hour_meter_units(gauge::MovingImageElement* drum);
double GAUGE_CALL hour_meter_hundredths(gauge::MovingImageElement* drum);

// One failure list is shared by all five drums; the empty record ends it.
inline constexpr gauge::FailureRecord kHourDrumFailures[] = {gauge::failure(20, 1), {}};

// Element tree: the face is the root with the five drums as its children, and the needle is the
// only child of the tenths drum.
template <ZoomArea Zoom>
struct Tachometer {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::MovingImageElement thousands_drum;
  gauge::MovingImageElement hundreds_drum;
  gauge::MovingImageElement tens_drum;
  gauge::MovingImageElement hours_drum;
  gauge::MovingImageElement tenths_drum;
  gauge::NeedleElement needle;
  gauge::ElementHeader* root[2];
  // Holds the five drums and the terminating nullptr.
  gauge::ElementHeader* face_children[6];
  gauge::ElementHeader* tenths_drum_children[2];
  // A copy of dial::kEngineRpm.points; the needle's table points at these items.
  gauge::RecordArray<gauge::NonlinearityEntry, 8> scale;
  PlainMouseAreas<Zoom> mouse;
};

// Builds one hour meter drum. All drums share y = 191, the engine hours variable and
// kHourDrumFailures, and differ only in strip, x, last value, callback and children.
constexpr gauge::MovingImageElement hour_drum(const gauge::GaugeHeader& gauge_header,
                                              std::int32_t strip, std::int32_t x, double last_value,
                                              gauge::MovingImageCallback callback,
                                              gauge::ElementHeader* const* children = nullptr) {
  // children defaults to nullptr; only the tenths drum is given a child list.
  return gauge::make_drum(&gauge_header, children,
                          {.strip_bitmap = strip,
                           .x = x,
                           .y = 191,
                           .token = gauge::var::kEngineHours,
                           .last = last_value,
                           .callback = callback,
                           .failures = kHourDrumFailures});
}

// Like the other instrument builders, this takes the object being initialised so that the pointers
// it stores stay inside that object.
template <ZoomArea Zoom>
constexpr Tachometer<Zoom> make_tachometer(Tachometer<Zoom>& self) {
  using namespace gauge;
  // The digit drums stand 32 pixels apart (x = 80, 112, 144, 176) and the tenths drum sits 30
  // pixels after the units drum. The digit strip gets 9 as its last value, the tenths strip 99.
  return Tachometer<Zoom>{
      .header = make_gauge_header("Rpm", self.root, 115, self.mouse.items),
      .face = make_image(&self.header, self.face_children,
                         {.bitmap = bitmap::kRpmFace.number, .image_flags = kImageFlag81}),
      .thousands_drum =
          hour_drum(self.header, bitmap::kHourDigitStrip.number, 80, 9, hour_meter_thousands),
      .hundreds_drum =
          hour_drum(self.header, bitmap::kHourDigitStrip.number, 112, 9, hour_meter_hundreds),
      .tens_drum = hour_drum(self.header, bitmap::kHourDigitStrip.number, 144, 9, hour_meter_tens),
      .hours_drum =
          hour_drum(self.header, bitmap::kHourDigitStrip.number, 176, 9, hour_meter_units),
      .tenths_drum = hour_drum(self.header, bitmap::kTenthsDigitStrip.number, 206, 99,
                               hour_meter_hundredths, self.tenths_drum_children),
      .needle = make_needle(&self.header, nullptr,
                            {.bitmap = bitmap::kRpmNeedle.number,
                             .x = dial::kEngineRpm.pivot_x,
                             .y = dial::kEngineRpm.pivot_y,
                             .pivot_x = 36,
                             .pivot_y = 19,
                             .token = var::kEngineRpm,
                             .callback = engine_speed_rpm,
                             .scale = self.scale.items}),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.thousands_drum.common, &self.hundreds_drum.common,
                        &self.tens_drum.common, &self.hours_drum.common, &self.tenths_drum.common,
                        nullptr},
      .tenths_drum_children = {&self.needle.common, nullptr},
      .scale = dial::kEngineRpm.points,
      .mouse = plain_mouse_areas<Zoom>(0xab58),
  };
}

}  // namespace instruments
