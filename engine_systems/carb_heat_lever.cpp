// EngineSwitches' Carbheat: a bare lever over a black background.
#include "engine_systems/carb_heat.h"
#include "engine_systems/engine_systems_bitmaps.h"

namespace engine_systems {

constinit CarbHeatGauge carb_heat =
    make_carb_heat_gauge(carb_heat, bitmap::engine_switches::kCarbHeatBackground,
                         bitmap::engine_switches::kCarbHeatLever, 8, 49, 211);

}  // namespace engine_systems
