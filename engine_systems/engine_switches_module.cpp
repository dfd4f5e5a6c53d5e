// Module EngineSwitches: its gauge list, in order.
#include "engine_systems/window_toggles.h"
#include "frame/module.h"

using namespace engine_systems;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage = gauge::make_linkage(
    &toggle10.header, &toggle20.header, &toggle30.header, &toggle40.header, &toggle45.header,
    &toggle50.header, &toggle55.header, &toggle65.header, &toggle25.header, &toggle200.header,
    &toggle_open.header, &toggle_close.header);
