// Wiskey: the magnetic compass. The card is lettered in falling headings from
// left to right, so 360 - heading places it across the range 0 to 360.
#include <cstdint>

#include "engine_systems/engine_dials.h"
#include "engine_systems/limited_reading.h"
#include "frame/module.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

constexpr std::int32_t kBackgroundBitmap = 272;  // black throughout
constexpr std::int32_t kCardBitmap = 273;        // its window is 274

constexpr double card_position(double heading_deg) { return 360 - heading_deg; }

constexpr gauge::FailureRecord kCardFailures[] = {{.key = 12, .action = 1}, {}};

// The card does not move vertically.
double GAUGE_CALL card_level(gauge::MovingImageElement*) { return 1; }

}  // namespace

using namespace gauge;

constinit CompassGauge compass = {
    .header = make_gauge_header("Wiskey", compass.roots, 50, compass.mouse),
    .background = {.common = {.kind = kStaticImage,
                              .resource_id = kBackgroundBitmap,
                              .gauge = &compass.header,
                              .children = compass.background_children,
                              .image_flags = kImageFlag1}},
    .card = {.common = {.kind = kMovingImage,
                        .resource_id = kCardBitmap,
                        .position_x = 22,
                        .position_y = 41,
                        .gauge = &compass.header,
                        .failures = kCardFailures,
                        .image_flags = kImageFlag3},
             .x_source = bind_var(var::kCompassHeading),
             .x_min = 0,
             .x_max = 360,
             .y_min = 0,
             .y_max = 0,
             .x_callback = limited_strip_x<card_position, fall_back_outside(0, 360, 0)>,
             .y_callback = card_level},
    .roots = {&compass.background.common, nullptr},
    .background_children = {&compass.card.common, nullptr},
    .mouse = {mouse_whole_gauge(0xab77), mouse_end_parent(), mouse_end()},
};

}  // namespace engine_systems
