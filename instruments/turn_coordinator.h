// Turn: the turn coordinator, an aircraft symbol banking with the rate of
// turn, an inclinometer ball and a flag window.
#pragma once

#include <array>
#include <cstdint>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/sim_vars.h"
#include "instruments/dial_scales.h"
#include "instruments/instrument_mouse_areas.h"
#include "instruments/instrument_readings.h"
#include "instruments/zoom_area.h"

namespace instruments {

// The ball rises one pixel per 16 units of ball position to either side.
double GAUGE_CALL turn_ball_height(gauge::SliderElement* ball);
inline constexpr gauge::NeedleCallback turn_rate = clamped_needle<-900.0, 900.0>;
// Frame 0 covers the flag; frame 1 has no bitmap, so the face's flag shows.
inline constexpr gauge::IconCallback turn_flag_frame = frame_of_reading;

struct TurnCoordinatorBitmaps {
  std::int32_t face = 0;             // 302 x 302
  std::int32_t flag_cover = 0;       // 25 x 31; the second frame is not carried
  std::int32_t ball = 0;             // 27 x 37
  std::int32_t aircraft_symbol = 0;  // 196 x 50
};

inline constexpr TurnCoordinatorBitmaps kTurnCoordinatorBitmaps{
    .face = 337, .flag_cover = 339, .ball = 338, .aircraft_symbol = 341};

struct TurnCoordinatorBuild {
  TurnCoordinatorBitmaps bitmaps;
  ZoomArea zoom;
};

inline constexpr gauge::FailureRecord kTurnFaceFailures[] = {failure(18, 0), {}};
inline constexpr gauge::FailureRecord kTurnSymbolFailures[] = {failure(18, 1), failure(20, 2), {}};

template <TurnCoordinatorBuild Build>
struct TurnCoordinator {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::IconElement flag_cover;
  gauge::SliderElement ball;
  gauge::NeedleElement aircraft_symbol;
  gauge::ElementHeader* root[2];
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* flag_cover_children[2];
  gauge::ElementHeader* ball_children[2];
  std::array<gauge::NonlinearityEntry, 5> scale;
  PlainMouseAreas<Build.zoom> mouse;
};

template <TurnCoordinatorBuild Build>
constexpr TurnCoordinator<Build> make_turn_coordinator(TurnCoordinator<Build>& self) {
  using namespace gauge;
  constexpr TurnCoordinatorBitmaps bitmaps = Build.bitmaps;
  return TurnCoordinator<Build>{
      .header = make_gauge_header("Turn", self.root, 115, self.mouse.data()),
      .face = {.common = {.kind = kStaticImage,
                          .resource_id = bitmaps.face,
                          .gauge = &self.header,
                          .children = self.face_children,
                          .failures = kTurnFaceFailures,
                          .image_flags = kImageFlag81}},
      .flag_cover = {.common = {.kind = kIcon,
                                .resource_id = bitmaps.flag_cover,
                                .position_x = 218,
                                .position_y = 119,
                                .gauge = &self.header,
                                .children = self.flag_cover_children,
                                .image_flags = kImageFlag2},
                     .source = bind_var(var::kTurnFlag),
                     .switch_mode = 0,
                     .frame_count = 2,
                     .callback = turn_flag_frame},
      // At value 0 the ball's centre is on the dial's centre line, x = 151.5.
      .ball = {.common = {.kind = kSlider,
                          .resource_id = bitmaps.ball,
                          .position_x = 138,
                          .position_y = 190,
                          .gauge = &self.header,
                          .children = self.ball_children,
                          .image_flags = kImageFlag83},
               .x_source = bind_var(var::kTurnBall),
               .x_scale = 0.5625,
               .y_source = bind_var(var::kTurnBall),
               .y_scale = 1.0,
               .y_callback = turn_ball_height},
      .aircraft_symbol = {.common = {.kind = kNeedle,
                                     .resource_id = bitmaps.aircraft_symbol,
                                     .position_x = dial::kTurnRate.pivot_x,
                                     .position_y = dial::kTurnRate.pivot_y,
                                     .offset_x = 97,
                                     .offset_y = 37,
                                     .gauge = &self.header,
                                     .failures = kTurnSymbolFailures,
                                     .image_flags = kImageFlag83},
                          .source = bind_var(var::kTurnRate),
                          .table = self.scale.data(),
                          .table_entries = 5,
                          .max_turn_deg = 6,
                          .callback = turn_rate},
      .root = {&self.face.common, nullptr},
      .face_children = {&self.flag_cover.common, nullptr},
      .flag_cover_children = {&self.ball.common, nullptr},
      .ball_children = {&self.aircraft_symbol.common, nullptr},
      .scale = dial::kTurnRate.points,
      .mouse = plain_mouse_areas<Build.zoom>(0xab71),
  };
}

}  // namespace instruments
