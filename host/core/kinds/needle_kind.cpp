// A needle: its bitmap (drawn pointing right) turned about its pivot, which
// sits on the element position, to the angle its last update left
// (host/core/needle_angle.h).
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/needle_angle.h"
#include "host/core/record_text.h"
#include "render/det_math.h"

namespace host::kinds {
namespace {

using gauge::NeedleElement;

ElementVars variables(gauge::ElementHeader& e) {
  return {{&record_of<NeedleElement>(e).source}, 1};
}

void update(ElementState& s) {
  auto& n = record_of<NeedleElement>(*s.record);
  s.value = n.callback ? n.callback(&n) : read_var(n.source);
  turn_needle(s);
}

void draw(const host::ElementScene& scene, const ElementState& state) {
  const gauge::ElementHeader& e = *state.record;
  const render::Image* img = scene.image(e.resource_id);
  if (!img) return;
  const double angle = needle_angle(state) + scene.shake_deg;
  const double sx = scene.at.scale_x, sy = scene.at.scale_y;
  // The pivot pixel's centre lands on the position pixel's centre.
  // The bitmap is already scaled; turning it in the gauge's own
  // proportions keeps a stretched gauge's needles stretched alike.
  const double s = render::dmath::sin_deg(angle), c = render::dmath::cos_deg(angle);
  render::Affine m{c, -s * sx / sy, s * sy / sx, c, 0, 0};
  const double pu = (e.offset_x + 0.5) * sx, pv = (e.offset_y + 0.5) * sy;
  m.tx = scene.cx(e.position_x + 0.5) - (m.a * pu + m.b * pv);
  m.ty = scene.cy(e.position_y + 0.5) - (m.c * pu + m.d * pv);
  scene.add_image(img, m, scene.clip, render::Mask{});
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  const auto& n = record_of<NeedleElement>(e);
  out << " var " << n.source.token << " turn " << n.max_turn_deg;
  if (n.table) out << " scale";
  for (std::uint32_t i = 0; i < n.table_entries; ++i)
    out << " " << n.table[i].x << "," << n.table[i].y << "="
        << record_text::number(n.table[i].value);
  if (n.callback) out << " cb";
}

void describe_state(const ElementState& s, std::ostream& out) {
  out << " value " << record_text::number(s.value);
}

}  // namespace

const ElementKindOps kNeedleKind{
    .kind = gauge::kNeedle,
    .name = "needle",
    .variables = variables,
    .update = update,
    .draw = draw,
    .shakes_by_turning = true,
    .drawn_angle_deg = needle_angle,
    .describe = describe,
    .describe_state = describe_state,
};

}  // namespace host::kinds
