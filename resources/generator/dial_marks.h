// Where each dial's value marks lie: the ring of radii that every mark of a
// value crosses and that nothing else bright does. The artwork draws the marks
// through it; the tests look along each value's needle direction there.
#pragma once

namespace art::marks {

struct Ring {
  double r_in, r_out;       // from the needle's pivot, in face pixels
  bool from_point = false;  // radii counted from each scale point's own distance
  double middle() const { return (r_in + r_out) / 2; }
};

inline constexpr Ring kVerticalSpeed{112, 119};
inline constexpr Ring kAirspeed{107, 114};
inline constexpr Ring kEngineRpm{106, 112};
inline constexpr Ring kAltimeter{121, 126};
inline constexpr Ring kTurnRate{104, 118};
inline constexpr Ring kCourseDeviation{99, 101};
inline constexpr Ring kClockHour{109, 115};
inline constexpr Ring kClockSixty{121, 125};
// Scales whose points are not on one circle: the long marks of the lettered
// values end at their points, the short ones stop short of this ring.
inline constexpr Ring kStripScale{-13, -9, true};
inline constexpr Ring kOutsideAir{100, 106};
inline constexpr Ring kAmmeter{-13, -9, true};
inline constexpr Ring kSuction{-13, -9, true};

}  // namespace art::marks
