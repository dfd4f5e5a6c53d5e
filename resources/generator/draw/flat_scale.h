// Marks of a needle that sweeps a flat scale from a pivot below it: each
// mark lies on the needle's ray for its value and ends on the scale's row.
#pragma once

#include <cmath>
#include <string>

#include "draw/dial.h"
#include "draw/paint.h"

namespace art {

// Distance from the pivot along the ray at `deg` to the row `row_y`.
template <std::size_t N>
double distance_to_row(const gauge::DialScale<N>& s, double deg, double row_y) {
  const double up = dial_centre(s).y - (row_y + 0.5);
  return up / std::sin(radians(-deg));
}

// A mark ending on the scale row, `length` long toward the pivot.
template <std::size_t N>
void flat_tick(Painter& p, const gauge::DialScale<N>& s, double value, double length, double width,
               Rgb colour, double beyond = 0) {
  const double deg = dial_angle(s, value);
  const double r = distance_to_row(s, deg, s.points[0].y);
  p.tick(dial_centre(s), deg, r - length, r + beyond, width, colour);
}

template <std::size_t N>
void flat_number(Painter& p, const gauge::DialScale<N>& s, double value, double above,
                 const std::string& text, double cap, Rgb colour) {
  const double deg = dial_angle(s, value);
  const double r = distance_to_row(s, deg, s.points[0].y);
  p.text(text, polar(dial_centre(s), r + above, deg), cap, colour);
}

}  // namespace art
