// start: the magneto and starter key.
#include <cstdint>

#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/switch_gauges.h"
#include "frame/module_var.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

// This is the highest position, which is also the frame count less one.
constexpr std::uint32_t kKeyStart = 4;  // positions 0 OFF, 1 R, 2 L, 3 BOTH, 4 START
// Passed to the icon element unchanged as its switch_mode.
constexpr std::uint32_t kKeySwitchMode = 3;

constexpr gauge::FailureRecord kKeyFailures[] = {{.key = 2, .action = 0}, {}};

// Any position outside the five shows OFF.
double GAUGE_CALL key_switch_frame(gauge::IconElement* e) {
  const std::uint32_t position = gauge::var_code(e->source);
  // Because position is unsigned, any code above 4 draws frame 0 (OFF): for example, 3 draws BOTH
  // and 7 draws OFF.
  return position <= kKeyStart ? position : 0;
}

}  // namespace

using gauge::kCursorDownArrow, gauge::kCursorUpArrow, gauge::kMouseLeftPress,
    gauge::kMouseLeftRepeat;

// The left area, 0 to 88, steps the key toward OFF once per press with the down arrow. The right
// area, 110 to 198, uses left-button repeat, so holding it keeps stepping toward START. The 22
// units between the two areas take no click.
constinit gauge::IconGauge<1, 2> key_switch = gauge::make_icon_gauge<1, 2>(
    key_switch,
    {.name = "start",
     .width_mm = 50,
     .help_id = 0xab45,
     .background = bitmap::engine_switches::kKeySwitchBackground.number,
     .icons = {{.first_bitmap =
                    bitmap::engine_switches::kKeySwitch.number,  // OFF, R, L, BOTH, START
                .frames = bitmap::engine_switches::kKeySwitch.frames,
                .token = gauge::var::kMagnetoKey,
                .callback = key_switch_frame,
                .failures = kKeyFailures,
                .switch_mode = kKeySwitchMode}},
     .areas = {gauge::mouse_event(0, 0, 88, 150, kCursorDownArrow, kMouseLeftPress,
                                  gauge::event::kMagnetoTowardsOff),
               gauge::mouse_event(110, 0, 88, 150, kCursorUpArrow, kMouseLeftRepeat,
                                  gauge::event::kMagnetoTowardsStart)}});

}  // namespace engine_systems
