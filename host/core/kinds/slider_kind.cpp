// A slider: its bitmap displaced by value times scale pixels on each axis.
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/record_text.h"

namespace host::kinds {
namespace {

using gauge::SliderElement;

void draw(const host::ElementScene& scene, const ElementState& state) {
  const auto& sl = record_of<SliderElement>(*state.record);
  // Each axis is offset by value times its scale, passed through clamp_shift; for example x 3 with
  // x_scale 2.5 asks for 7.5 pixels.
  scene.draw_at_position(sl.common, scene.image(sl.common.resource_id),
                         host::clamp_shift(state.x * sl.x_scale),
                         host::clamp_shift(state.y * sl.y_scale));
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  const auto& sl = record_of<SliderElement>(e);
  out << " x " << sl.x_source.token << "*" << record_text::number(sl.x_scale) << " y "
      << sl.y_source.token << "*" << record_text::number(sl.y_scale);
  // Appends xcb and ycb only for the axis callbacks the record has.
  out << axis_callbacks(sl.x_callback != nullptr, sl.y_callback != nullptr);
}

}  // namespace

// Registers the slider with the shared two-axis helpers, so its update reads x and y, each through
// its callback when the record has one.
const ElementKindOps kSliderKind{
    .kind = gauge::kSlider,
    .name = "slider",
    .variables = axes_variables<SliderElement>,
    .update = update_axes<SliderElement>,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_axes_state,
};

}  // namespace host::kinds
