// Bitmaps of the instrument modules: FlightInstruments (both builds),
// FlightInstrumentsVfr and NavInstruments. The Vfr build's are dimmed.
#include <algorithm>

#include "art/art_sets.h"
#include "art/instrument_pictures.h"
#include "draw/kit.h"

namespace art {

Set flight_instruments_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, tachometer());
  add(set, altimeter());
  add(set, turn_coordinator(337, 339, 338, 341));
  add(set, directional_gyro());
  return set;
}

Set flight_instruments_no_tach_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, altimeter());
  add(set, turn_coordinator(337, 339, 338, 341));
  add(set, directional_gyro());
  return set;
}

Set flight_instruments_vfr_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, turn_coordinator(353, 355, 354, 357));
  add(set, altimeter());
  add(set, directional_gyro());
  add(set, adf_indicator(320, 321, 322, 324));
  add(set, vor_indicator(336, 337, 338, 340, 344));
  add(set, clock(288, 289, 290, 291));
  set.push_back(black(400, 50, 50));  // AutoClose, never seen
  std::transform(set.begin(), set.end(), set.begin(), dimmed);
  return set;
}

Set nav_instruments_set() {
  Set set;
  add(set, adf_indicator(304, 305, 306, 308));
  add(set, clock(336, 337, 338, 339));
  add(set, vor_indicator(352, 353, 354, 356, 360));
  add(set, stall_warning());
  return set;
}

}  // namespace art
