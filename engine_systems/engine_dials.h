// The single-needle indicators and the magnetic compass.
#pragma once

#include "engine_systems/needle_gauges.h"
#include "frame/gauge_records.h"

namespace engine_systems {

extern DialGauge<5> outside_air_temperature;  // TempAir, EngineSwitches
extern DialGauge<4> ammeter;                  // Amps, EngineSwitches
extern DialGauge<3> suction;                  // Succion, SystemsPanel

// Wiskey: a lettered card sliding behind a small window.
struct CompassGauge {
  gauge::GaugeHeader header;
  gauge::StaticImageElement background;
  gauge::MovingImageElement card;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* background_children[2];
  gauge::MouseRecords<3> mouse;
};
extern CompassGauge compass;

}  // namespace engine_systems
