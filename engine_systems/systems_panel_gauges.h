// The gauges of SystemsPanel besides its Carbheat and Succion.
#pragma once

#include "frame/gauge_records.h"
#include "frame/icon_gauge.h"
#include "frame/mouse_areas.h"

namespace engine_systems {

// Switch: the switch row, whose gauge callback keeps the avionics master in
// step with the split master switch.
struct SwitchRow {
  gauge::GaugeHeader header;
  gauge::StaticImageElement background;
  gauge::IconElement master_switch;
  gauge::IconElement fuel_pump;
  gauge::IconElement landing_light;
  gauge::IconElement anti_collision_light;
  gauge::IconElement light_thumbwheel;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* background_children[6];
  gauge::MouseRecords<21> mouse;  // an outer group of six one-switch groups
};
extern SwitchRow switch_row;

extern gauge::IconGauge<1, 3> fuel_selector_vc;  // Fuel_SelectorVC

}  // namespace engine_systems
