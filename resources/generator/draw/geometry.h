// Points and angles on a dial. Angles are screen degrees: 0 to the right,
// growing clockwise (y grows downward), as the host turns needles.
#pragma once

#include <cmath>
#include <numbers>

namespace art {

struct Pt {
  double x = 0, y = 0;
};

inline double radians(double deg) { return deg * std::numbers::pi / 180.0; }

// The point at radius r in direction deg from c.
inline Pt polar(Pt c, double r, double deg) {
  return {c.x + r * std::cos(radians(deg)), c.y + r * std::sin(radians(deg))};
}

// Compass bearing (0 up, clockwise) as a screen angle.
inline double from_bearing(double bearing_deg) { return bearing_deg - 90.0; }

// The centre of pixel (x, y): the host turns needles about pixel centres.
inline Pt pixel_centre(int x, int y) { return {x + 0.5, y + 0.5}; }

}  // namespace art
