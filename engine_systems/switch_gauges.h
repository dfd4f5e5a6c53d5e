// The engine switches of EngineSwitches.
#pragma once

#include "engine_systems/click_image_gauge.h"
#include "frame/icon_gauge.h"

namespace engine_systems {

extern gauge::IconGauge<1, 1> engine_primer;    // Engine primer
extern gauge::IconGauge<1, 1> avionics_switch;  // SWavionics
extern gauge::IconGauge<1, 2> key_switch;       // start
extern ClickImageGauge panel_light_spot;        // swPanellightVC
extern gauge::IconGauge<1, 1> gps_nav_button;   // swgpsnav

}  // namespace engine_systems
