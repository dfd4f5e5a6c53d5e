// Where a needle points: the angle its value gives, and its turn limit.
//
// With a nonlinearity table the angle comes from the table: the direction from
// the needle's position to each entry's point, turning clockwise from one entry
// to the next (a full turn when the next point lies just counter-clockwise),
// interpolated by value and held at the first and last entries beyond the
// table. Without a table the value is the angle in degrees, clockwise from
// pointing right. A declared turn limit holds each update's change to that
// many degrees; a gauge's first update sets its needles at once.
#pragma once

#include "frame/gauge_records.h"

namespace host {

struct ElementState;

// The needle angle that a value gives, in degrees clockwise from pointing
// right, before any turn limit.
double needle_target_angle(const gauge::NeedleElement& needle, double value);

// Turns a needle's state toward the angle of its value, within its turn limit.
void turn_needle(ElementState& needle);

// The angle a needle is drawn at: after its turn limit once it has been
// updated, else the angle of its value.
double needle_angle(const ElementState& needle);

}  // namespace host
