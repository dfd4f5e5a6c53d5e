// A static image: its bitmap at its position; it reads nothing and has nothing to update.
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"

namespace host::kinds {
namespace {

ElementVars no_variables(gauge::ElementHeader&) { return {}; }
void no_update(ElementState&) {}

void draw(const host::ElementScene& scene, const ElementState& state) {
  const gauge::ElementHeader& e = *state.record;
  scene.draw_at_position(e, scene.image(e.resource_id));
}

void describe(const gauge::ElementHeader&, std::ostream&) {}
void describe_state(const ElementState&, std::ostream&) {}

}  // namespace

const ElementKindOps kStaticImageKind{
    .kind = gauge::kStaticImage,
    .name = "static",
    .variables = no_variables,
    .update = no_update,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_state,
};

}  // namespace host::kinds
