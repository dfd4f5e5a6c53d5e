// Wiskey: the magnetic compass. The card is lettered in falling headings from
// left to right, so 360 - heading places it across the range 0 to 360.
#include <cstdint>

#include "engine_systems/engine_dials.h"
#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/element_builders.h"
#include "frame/limited_reading.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr double card_position(double heading_deg) { return 360 - heading_deg; }

constexpr gauge::FailureRecord kCardFailures[] = {{.key = 12, .action = 1}, {}};

// The card does not move vertically.
double GAUGE_CALL card_level(gauge::MovingImageElement*) { return 1; }

}  // namespace

using namespace gauge;

constinit CompassGauge compass = {
    .header = make_gauge_header("Wiskey", compass.roots, 50, compass.mouse.items),
    .background = make_image(&compass.header, compass.background_children,
                             {.bitmap = bitmap::engine_switches::kCompassBackground.number}),
    .card = make_moving_image(
        &compass.header, nullptr,
        {.bitmap = bitmap::engine_switches::kCompassCard.number,
         .x = 22,
         .y = 41,
         .x_token = var::kCompassHeading,
         .x_min = 0,
         .x_max = 360,
         .x_callback = limited_moving_x<card_position, fall_back_outside(0, 360, 0)>,
         .y_callback = card_level,
         .failures = kCardFailures}),
    .roots = {&compass.background.common, nullptr},
    .background_children = {&compass.card.common, nullptr},
    .mouse = gauge_mouse_areas(0xab77),
};

}  // namespace engine_systems
