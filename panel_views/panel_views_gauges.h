// The gauges of PanelViews: the overhead panel, the floor console and the
// throttle and mixture knobs, each filling a pop-up view window.
#pragma once

#include "frame/gauge_records.h"
#include "frame/icon_gauge.h"
#include "frame/mouse_areas.h"

namespace panel_views {

extern gauge::IconGauge<2, 3> overhead_panel;  // PanelT

// PanelC: flap lever, pitch trim wheel with its position marker, and the
// pitch trim readout.
struct ConsolePanel {
  gauge::GaugeHeader header;
  gauge::StaticImageElement background;
  gauge::IconElement trim_wheel;
  gauge::IconElement flap_lever;
  gauge::StringElement pitch_readout;
  gauge::SliderElement trim_marker;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* background_children[5];
  gauge::MouseRecords<13> mouse;
};
extern ConsolePanel console_panel;

// Controls: the mixture knob over the background, the throttle knob over it.
struct ThrottleMixture {
  gauge::GaugeHeader header;
  gauge::StaticImageElement background;
  gauge::SliderElement mixture_knob;
  gauge::SliderElement throttle_knob;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* background_children[2];
  gauge::ElementHeader* mixture_children[2];
  gauge::MouseRecords<5> mouse;
};
extern ThrottleMixture throttle_mixture;

}  // namespace panel_views
