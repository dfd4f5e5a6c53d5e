// SystemsPanel's Carbheat: the lever with its own OFF / CARB. HEAT / ON placard.
#include "engine_systems/carb_heat.h"
#include "engine_systems/engine_systems_bitmaps.h"

namespace engine_systems {

constinit CarbHeatGauge carb_heat =
    make_carb_heat_gauge(carb_heat, bitmap::systems_panel::kCarbHeatPlacard,
                         bitmap::systems_panel::kCarbHeatLever, 0, 200, 380);

}  // namespace engine_systems
