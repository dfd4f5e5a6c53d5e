/*
 * Turns the ball position into the ball's height: one sixteenth of it, negated when positive.
 */
#include "instruments/turn_coordinator.h"

#include "frame/limited_reading.h"

namespace instruments {

double GAUGE_CALL turn_ball_height(gauge::SliderElement* ball) {
  const double offset_px = gauge::reading(ball->y_source) * 0.0625;
  return offset_px > 0 ? -offset_px : offset_px;
}

}  // namespace instruments
