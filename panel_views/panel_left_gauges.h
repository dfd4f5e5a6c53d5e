// The gauge of PanelLeft.
#pragma once

#include "engine_systems/icon_gauge.h"

namespace panel_views {

extern engine_systems::IconGauge<1, 4> fuel_selector_wall;  // PanelL

}  // namespace panel_views
