// Turn: the turn coordinator, an aircraft symbol banking with the rate of
// turn, an inclinometer ball and a flag window.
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

// The ball rises one pixel per 16 units of ball position to either side.
double GAUGE_CALL turn_ball_height(gauge::SliderElement* ball);
// The turn rate is used unconverted and clamped to ±900; an unordered reading, such as NaN, reads
// 0.
inline constexpr gauge::NeedleCallback turn_rate =
    gauge::limited_needle<gauge::unconverted,
                          gauge::clamp_to(-900.0, 900.0, gauge::Unordered::kReadsZero)>;
// Frame 0 covers the flag; frame 1 has no bitmap, so the face's flag shows.
inline constexpr gauge::IconCallback turn_flag_frame = gauge::frame_of_reading;

// The template argument of TurnCoordinator: each build chooses the bitmaps and the zoom area, and
// so gets its own gauge type.
struct TurnCoordinatorBuild {
  bitmap::TurnCoordinatorBitmaps bitmaps;
  ZoomArea zoom;
};

// Failure lists end with an empty record; the face and the aircraft symbol both list failure(18,
// …), with different second values.
inline constexpr gauge::FailureRecord kTurnFaceFailures[] = {gauge::failure(18, 0), {}};
inline constexpr gauge::FailureRecord kTurnSymbolFailures[] = {
    gauge::failure(18, 1), gauge::failure(20, 2), {}};

// The element tree is a chain of face, flag cover, ball, then aircraft symbol; each list holds one
// child and a terminating nullptr.
template <TurnCoordinatorBuild Build>
struct TurnCoordinator {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::IconElement flag_cover;
  gauge::SliderElement ball;
  // Turns about dial::kTurnRate's pivot, at point 97, 37 of its bitmap, by the clamped turn rate
  // through the five-point scale.
  gauge::NeedleElement aircraft_symbol;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* flag_cover_children[2];
  gauge::ElementHeader* ball_children[2];
  // A copy of dial::kTurnRate.points; the aircraft symbol's table points at these items.
  gauge::RecordArray<gauge::NonlinearityEntry, 5> scale;
  PlainMouseAreas<Build.zoom> mouse;
};

// Takes the object being initialised, so the header, child lists, scale and mouse records it
// points to belong to that object.
template <TurnCoordinatorBuild Build>
constexpr TurnCoordinator<Build> make_turn_coordinator(TurnCoordinator<Build>& self) {
  using namespace gauge;
  // Build.bitmaps held as a local constant, read for each element's bitmap number and frame count.
  constexpr bitmap::TurnCoordinatorBitmaps bitmaps = Build.bitmaps;
  // The ball's x and y both read kTurnBall. A reading of 32 moves the ball 18 pixels sideways (32
  // × 0.5625), and turn_ball_height gives -2, a rise of 2 pixels; -32 moves it the other way with
  // the same rise.
  return TurnCoordinator<Build>{
      .header = make_gauge_header("Turn", self.root, 115, self.mouse.items),
      .face = make_image(&self.header, self.face_children,
                         {.bitmap = bitmaps.face.number,
                          .image_flags = kImageFlag81,
                          .failures = kTurnFaceFailures}),
      .flag_cover = make_icon(&self.header, self.flag_cover_children,
                              {.first_bitmap = bitmaps.flag_cover.number,
                               .frames = bitmaps.flag_cover.frames,
                               .x = 218,
                               .y = 119,
                               .image_flags = kImageFlag2,
                               .token = var::kTurnFlag,
                               .callback = turn_flag_frame}),
      // At value 0 the ball's centre is on the dial's centre line, x = 151.5.
      .ball = make_slider(&self.header, self.ball_children,
                          {.bitmap = bitmaps.ball.number,
                           .x = 138,
                           .y = 190,
                           .x_token = var::kTurnBall,
                           .x_scale = 0.5625,
                           .y_token = var::kTurnBall,
                           .y_scale = 1.0,
                           .y_callback = turn_ball_height,
                           .image_flags = kImageFlag83}),
      .aircraft_symbol = make_needle(&self.header, nullptr,
                                     {.bitmap = bitmaps.aircraft_symbol.number,
                                      .x = dial::kTurnRate.pivot_x,
                                      .y = dial::kTurnRate.pivot_y,
                                      .pivot_x = 97,
                                      .pivot_y = 37,
                                      .token = var::kTurnRate,
                                      .callback = turn_rate,
                                      .scale = self.scale.items,
                                      .failures = kTurnSymbolFailures,
                                      .image_flags = kImageFlag83}),
      .root = {&self.face.common, nullptr},
      .face_children = {&self.flag_cover.common, nullptr},
      .flag_cover_children = {&self.ball.common, nullptr},
      .ball_children = {&self.aircraft_symbol.common, nullptr},
      .scale = dial::kTurnRate.points,
      .mouse = plain_mouse_areas<Build.zoom>(0xab71),
  };
}

}  // namespace instruments
