// What the radio gauges' events do to the simulator variables.
#include "host/simulator.h"

namespace bench {

void add_radio_event_effects(Simulator&) {}

}  // namespace bench
