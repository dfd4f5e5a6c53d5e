// Where each dial's value marks lie: the ring of radii that every mark of a
// value crosses and that nothing else bright does. The artwork draws the marks
// through it; the tests look along each value's needle direction there.
#pragma once

namespace art::marks {

struct Ring {
  double r_in, r_out;  // from the needle's pivot, in face pixels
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

}  // namespace art::marks
