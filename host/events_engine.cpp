// What the engine gauges' events do to the simulator variables.
#include "host/simulator.h"

namespace bench {

void add_engine_event_effects(Simulator&) {}

}  // namespace bench
