// The twelve gauges that show and hide panel windows when clicked.
#pragma once

#include "engine_systems/click_image_gauge.h"

namespace engine_systems {

extern ClickImageGauge toggle10;
extern ClickImageGauge toggle20;
extern ClickImageGauge toggle30;
extern ClickImageGauge toggle40;
extern ClickImageGauge toggle45;
extern ClickImageGauge toggle50;
extern ClickImageGauge toggle55;
extern ClickImageGauge toggle65;
extern ClickImageGauge toggle25;
extern ClickImageGauge toggle200;
extern ClickImageGauge toggle_open;
extern ClickImageGauge toggle_close;

}  // namespace engine_systems
