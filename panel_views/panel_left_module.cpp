// Module PanelLeft: its one gauge.
#include "frame/module.h"
#include "panel_views/panel_left_gauges.h"

using namespace panel_views;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&fuel_selector_wall.header);
