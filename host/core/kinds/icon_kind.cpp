// An icon: frame n is bitmap resource id + n; a negative index, one at or
// above the frame count, or a non-number draws nothing.
#include "host/core/element_scene.h"
#include "host/core/host.h"
#include "host/core/kinds/kinds.h"
#include "host/core/record_text.h"

namespace host::kinds {
namespace {

using gauge::IconElement;

// Lists the single source variable the icon reads, with count 1.
ElementVars variables(gauge::ElementHeader& e) { return {{&record_of<IconElement>(e).source}, 1}; }

void update(ElementState& s) {
  auto& ic = record_of<IconElement>(*s.record);
  // A callback, when present, gives the value in place of the source variable; either way the
  // result is the frame index that draw reads.
  s.value = ic.callback ? ic.callback(&ic) : read_var(ic.source);
}

void draw(const host::ElementScene& scene, const ElementState& state) {
  const auto& icon = record_of<IconElement>(*state.record);
  const double v = state.value;
  // With frame_count 4, value 3.7 passes and draws frame 3, while value 4 or -0.5 returns here.
  if (!(v >= 0) || v >= icon.frame_count) return;  // also a non-number
  // The cast truncates toward zero to pick the frame: resource id 50 with value 2.9 draws bitmap
  // 52; the sum is taken in 64 bits.
  scene.draw_at_position(icon.common,
                         scene.image(static_cast<std::int64_t>(icon.common.resource_id) +
                                     static_cast<std::int64_t>(v)));
}

void describe(const gauge::ElementHeader& e, std::ostream& out) {
  const auto& ic = record_of<IconElement>(e);
  out << " var " << ic.source.token << " frames " << ic.frame_count;
  // Mode and callback are printed only when set.
  if (ic.switch_mode) out << " mode " << ic.switch_mode;
  if (ic.callback) out << " cb";
}

void describe_state(const ElementState& s, std::ostream& out) {
  out << " value " << record_text::number(s.value);
}

}  // namespace

const ElementKindOps kIconKind{
    .kind = gauge::kIcon,
    .name = "icon",
    .variables = variables,
    .update = update,
    .draw = draw,
    .shakes_by_turning = false,
    .drawn_angle_deg = nullptr,
    .describe = describe,
    .describe_state = describe_state,
};

}  // namespace host::kinds
