// Bitmaps of the instrument modules: FlightInstruments (both builds),
// FlightInstrumentsVfr and NavInstruments. The Vfr build's are dimmed.
#include <algorithm>

#include "art/art_sets.h"
#include "art/instrument_pictures.h"
#include "draw/kit.h"

namespace art {

namespace bitmap = instruments::bitmap;

// The order of these calls sets the order of the bitmaps in the set, so moving one picture's call
// moves every bitmap after it.
Set flight_instruments_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, tachometer());
  add(set, altimeter());
  add(set, turn_coordinator(bitmap::kTurnCoordinator));
  add(set, directional_gyro());
  return set;
}

// The same pictures as flight_instruments_set, in the same order, with the tachometer left out.
Set flight_instruments_no_tach_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, altimeter());
  add(set, turn_coordinator(bitmap::kTurnCoordinator));
  add(set, directional_gyro());
  return set;
}

Set flight_instruments_vfr_set() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  // The turn coordinator comes before the altimeter here, unlike the other two builds, and draws
  // from the Vfr bitmaps table.
  add(set, turn_coordinator(bitmap::kVfrTurnCoordinator));
  add(set, altimeter());
  add(set, directional_gyro());
  add(set, adf_indicator(bitmap::kVfrAdfIndicator));
  add(set, vor_indicator(bitmap::kVfrVorIndicator));
  add(set, clock(bitmap::kVfrClock));
  set.push_back(black(bitmap::kAutoClose));  // AutoClose, never seen
  // Runs after everything is added, so all bitmaps, the black AutoClose one too, are dimmed;
  // anything pushed after this line would not be.
  std::transform(set.begin(), set.end(), set.begin(), dimmed);
  return set;
}

Set nav_instruments_set() {
  Set set;
  add(set, adf_indicator(bitmap::kAdfIndicator));
  add(set, clock(bitmap::kClock));
  add(set, vor_indicator(bitmap::kVorIndicator));
  add(set, stall_warning());
  return set;
}

}  // namespace art
