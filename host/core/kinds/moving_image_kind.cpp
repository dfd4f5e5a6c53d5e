// A moving image: the strip (resource id) shows through its window
// (resource id + 1, at the position) so that the value's minimum shows the
// strip's first window-sized cell and the maximum its last; values beyond
// the range are held at its ends.
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/record_text.h"

namespace host::kinds {
namespace {

using gauge::MovingImageElement;

void draw(const host::ElementScene& scene, const ElementState& state) {
  const auto& mi = record_of<MovingImageElement>(*state.record);
  const gauge::ElementHeader& e = mi.common;
  const render::Image* strip_native = scene.native(e.resource_id);
  const render::Image* window_native = scene.native(static_cast<std::int64_t>(e.resource_id) + 1);
  const render::Image* strip = scene.image(e.resource_id);
  if (!strip || !strip_native) return;
  const render::Image* window = scene.image(static_cast<std::int64_t>(e.resource_id) + 1);
  const int wx = host::round_to_int(scene.cx(e.position_x)),
            wy = host::round_to_int(scene.cy(e.position_y));
  // Travel of the strip behind the window, in gauge pixels.
  const int cell_w = window_native ? window_native->width() : strip_native->width();
  const int cell_h = window_native ? window_native->height() : strip_native->height();
  const double shift_x =
      host::range_fraction(state.x, mi.x_min, mi.x_max) * (strip_native->width() - cell_w);
  const double shift_y =
      host::range_fraction(state.y, mi.y_min, mi.y_max) * (strip_native->height() - cell_h);
  const render::PixelRect seen = window ? scene.window_rect(window, wx, wy) : scene.clip;
  scene.add_image(
      strip,
      render::Affine::translation(wx - shift_x * scene.at.scale_x, wy - shift_y * scene.at.scale_y),
      seen, render::Mask{window, wx, wy});
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  const auto& m = record_of<MovingImageElement>(e);
  out << " x " << m.x_source.token << " " << record_text::number(m.x_min) << ".."
      << record_text::number(m.x_max) << " y " << m.y_source.token << " "
      << record_text::number(m.y_min) << ".." << record_text::number(m.y_max);
  out << axis_callbacks(m.x_callback != nullptr, m.y_callback != nullptr);
}

}  // namespace

const ElementKindOps kMovingImageKind{
    .kind = gauge::kMovingImage,
    .name = "moving",
    .variables = axes_variables<MovingImageElement>,
    .update = update_axes<MovingImageElement>,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_axes_state,
};

}  // namespace host::kinds
