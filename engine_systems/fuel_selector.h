// The fuel selector's picture, shared by SystemsPanel's Fuel_SelectorVC and
// PanelLeft's PanelL: frame 0 at FUEL OFF, 1 at the left tank, 2 at the right.
#pragma once

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace engine_systems {

// Icon callback on the selector position (an integer variable): 0 off, 1 and
// 2 left tank, 3 right tank; anything else shows the left tank.
double GAUGE_CALL fuel_selector_frame(gauge::IconElement* e);

}  // namespace engine_systems
