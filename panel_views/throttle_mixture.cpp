// Controls: the throttle and mixture knobs, moved by dragging them up or down.
#include <cstdint>

#include "frame/element_builders.h"
#include "frame/host_services.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "panel_views/panel_views_bitmaps.h"
#include "panel_views/panel_views_gauges.h"

namespace panel_views {
namespace {

using namespace gauge;

struct LeverDrag {
  std::int32_t last_y;  // pointer y of the previous report
};

LeverDrag throttle_drag{0};
LeverDrag mixture_drag{0};

// The press only takes the position; each movement then sends one event:
// the increase when the pointer moved up, the decrease otherwise.
template <LeverDrag* Drag, std::uint32_t Increase, std::uint32_t Decrease>
std::int32_t GAUGE_CALL drag_lever(MousePoint* point, std::uint32_t flags) {
  if (!(flags & kMouseLeftPress)) {
    host::trigger_key_event(point->y < Drag->last_y ? Increase : Decrease, 0);
  }
  Drag->last_y = point->y;
  return 0;
}

// Pixels per unit of lever position: over 0 to 16383 both knobs rise and
// drift slightly left.
constexpr double kMixtureXPxPerUnit = -0.002014283;
constexpr double kMixtureYPxPerUnit = -0.01092596;
constexpr double kThrottleXPxPerUnit = -0.002441555;
constexpr double kThrottleYPxPerUnit = -0.010986999;

}  // namespace

constinit ThrottleMixture throttle_mixture = {
    .header =
        make_gauge_header("Controls", throttle_mixture.roots, 100, throttle_mixture.mouse.items),
    .background = make_image(&throttle_mixture.header, throttle_mixture.background_children,
                             {.bitmap = bitmap::views::kControlsBackground.number}),
    .mixture_knob = make_slider(&throttle_mixture.header, throttle_mixture.mixture_children,
                                {.bitmap = bitmap::views::kMixtureKnob.number,
                                 .x = 267,
                                 .y = 202,
                                 .x_token = var::kMixtureLever,
                                 .x_scale = kMixtureXPxPerUnit,
                                 .y_token = var::kMixtureLever,
                                 .y_scale = kMixtureYPxPerUnit}),
    .throttle_knob = make_slider(&throttle_mixture.header, nullptr,
                                 {.bitmap = bitmap::views::kThrottleKnob.number,
                                  .x = 40,
                                  .y = 164,
                                  .x_token = var::kThrottleLever,
                                  .x_scale = kThrottleXPxPerUnit,
                                  .y_token = var::kThrottleLever,
                                  .y_scale = kThrottleYPxPerUnit}),
    .roots = {&throttle_mixture.background.common, nullptr},
    .background_children = {&throttle_mixture.mixture_knob.common, nullptr},
    .mixture_children = {&throttle_mixture.throttle_knob.common, nullptr},
    .mouse = gauge_mouse_areas(
        0xab20,
        mouse_handler(
            0, 10, 250, 460, kCursorHand, kMouseLeftDrag,
            drag_lever<&throttle_drag, event::kThrottleIncrease, event::kThrottleDecrease>),
        mouse_handler(260, 10, 200, 460, kCursorHand, kMouseLeftDrag,
                      drag_lever<&mixture_drag, event::kMixtureIncrease, event::kMixtureDecrease>)),
};

}  // namespace panel_views
