// What the instrument gauges' events do to the simulator variables.
#include "host/simulator.h"

namespace bench {

void add_instrument_event_effects(Simulator&) {}

}  // namespace bench
