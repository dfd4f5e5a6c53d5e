// The gauge of PanelLeft.
#pragma once

#include "frame/icon_gauge.h"

namespace panel_views {

extern gauge::IconGauge<1, 4> fuel_selector_wall;  // PanelL

}  // namespace panel_views
