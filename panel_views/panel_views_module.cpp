// Module PanelViews: its gauge list, in order.
#include "frame/module.h"
#include "panel_views/panel_views_gauges.h"

using namespace panel_views;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&overhead_panel.header, &console_panel.header, &throttle_mixture.header);
