// Clock: an analogue clock with hour, minute and second hands about one
// pivot, and a knob that sends one event per click. No hand has a callback.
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

// The VFR module passes kVfrClock here, which holds the same four bitmaps renumbered from 288.
// Other builds would pass kClock with numbers from 336.
struct ClockBuild {
  bitmap::ClockBitmaps bitmaps;
  ZoomArea zoom;
};

// The knob is a 72-pixel square at (0, 228). A press on its left 36 pixels sends kClockKnobLeft
// and one on its right 36 sends kClockKnobRight. kMouseLeftPress gives one event per click, and
// help id 0 is given to the knob group.
inline constexpr Knob kClockKnob{
    .x = 0,
    .y = 228,
    .size_px = 72,
    .help_id = 0,
    .mouse_flags = gauge::kMouseLeftPress,
    .left_event = gauge::event::kClockKnobLeft,
    .right_event = gauge::event::kClockKnobRight,
};

// 0 at the top, 30 degrees per hour and 6 per minute or second, clockwise.
inline constexpr gauge::RecordArray<gauge::NonlinearityEntry, 2> kHourScale =
    dial::kClockHour.points;
// The minute and second hands both copy this table into arrays of their own.
inline constexpr gauge::RecordArray<gauge::NonlinearityEntry, 2> kSixtyScale =
    dial::kClockSixty.points;

// The records are chained face, hour hand, minute hand, second hand. Each hand hangs from the one
// before, so the second hand is drawn last, over the others.
template <ClockBuild Build>
struct Clock {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::NeedleElement hour_hand;
  gauge::NeedleElement minute_hand;
  gauge::NeedleElement second_hand;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* hour_hand_children[2];
  gauge::ElementHeader* minute_hand_children[2];
  // The three scale arrays back the spans handed to the hands and must stay members of the same
  // object.
  gauge::RecordArray<gauge::NonlinearityEntry, 2> hour_scale;
  gauge::RecordArray<gauge::NonlinearityEntry, 2> minute_scale;
  gauge::RecordArray<gauge::NonlinearityEntry, 2> second_scale;
  KnobMouseAreas<Build.zoom> mouse;
};

// Every hand turns about the same dial point without a turn limit.
constexpr gauge::NeedleElement clock_hand(const gauge::GaugeHeader& gauge_header,
                                          std::int32_t bitmap, std::int32_t pivot_x,
                                          std::int32_t pivot_y, std::uint32_t source_token,
                                          std::span<gauge::NonlinearityEntry> scale,
                                          gauge::ElementHeader* const* children) {
  // The hands are placed at kClockHour's pivot, (154, 148). kClockSixty has the same pivot, so the
  // minute and second hands land on the same point. No callback or failure list is passed, so each
  // hand shows its token through its scale alone.
  return gauge::make_needle(&gauge_header, children,
                            {.bitmap = bitmap,
                             .x = dial::kClockHour.pivot_x,
                             .y = dial::kClockHour.pivot_y,
                             .pivot_x = pivot_x,
                             .pivot_y = pivot_y,
                             .token = source_token,
                             .scale = scale,
                             .max_turn_deg = 0});
}

// As with the other instruments, `self` must be the object being initialised, because the records
// hold pointers into it.
template <ClockBuild Build>
constexpr Clock<Build> make_clock(Clock<Build>& self) {
  using namespace gauge;
  // Copying the bitmap set into a local constexpr keeps the numbers below constant expressions.
  constexpr bitmap::ClockBitmaps bitmaps = Build.bitmaps;
  // The hour and minute bitmaps turn about their point (11, 11), and the second hand about (52,
  // 7). The face's mouse area carries help id 0xab16.
  return Clock<Build>{
      .header = make_gauge_header("Clock", self.root, 70, self.mouse.items),
      .face = make_image(&self.header, self.face_children, {.bitmap = bitmaps.face.number}),
      .hour_hand = clock_hand(self.header, bitmaps.hour_hand.number, 11, 11, var::kClockHour,
                              self.hour_scale.items, self.hour_hand_children),
      .minute_hand = clock_hand(self.header, bitmaps.minute_hand.number, 11, 11, var::kClockMinute,
                                self.minute_scale.items, self.minute_hand_children),
      .second_hand = clock_hand(self.header, bitmaps.second_hand.number, 52, 7, var::kClockSecond,
                                self.second_scale.items, nullptr),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.hour_hand.common, nullptr},
      .hour_hand_children = {&self.minute_hand.common, nullptr},
      .minute_hand_children = {&self.second_hand.common, nullptr},
      .hour_scale = kHourScale,
      .minute_scale = kSixtyScale,
      .second_scale = kSixtyScale,
      .mouse = instrument_mouse_areas<Build.zoom>(0xab16, knob_group(kClockKnob)),
  };
}

}  // namespace instruments
