// The engine switches of EngineSwitches.
#pragma once

#include "engine_systems/click_image_gauge.h"
#include "engine_systems/icon_gauge.h"

namespace engine_systems {

extern IconGauge<1, 1> engine_primer;     // Engine primer
extern IconGauge<1, 1> avionics_switch;   // SWavionics
extern IconGauge<1, 2> key_switch;        // start
extern ClickImageGauge panel_light_spot;  // swPanellightVC
extern IconGauge<1, 1> gps_nav_button;    // swgpsnav

}  // namespace engine_systems
