/*
 * Draws a placed gauge by recording draw commands for its elements and then running them on a
 * canvas. GaugeDrawer takes its native size from the root element's bitmap. record walks the
 * element states in order, skips dead subtrees, picks each element's shade from the light and its
 * failures, and hands the element to its kind's draw operation. Unsteady elements shake either by
 * an angle that their kind applies or by shifting the commands they just added.
 */
#include "host/core/draw_elements.h"

#include <cmath>
#include <limits>

#include "host/core/element_kinds.h"
#include "host/core/failures.h"
#include "render/draw_image.h"

namespace host {
namespace {

// An unsteady element's shake, one step a tick: a needle turns this many
// degrees, anything else moves this many gauge pixels, either way.
constexpr int kShake[] = {0, 1, 0, -1};
constexpr double kShakeDeg = 4;

// Steps through kShake once per whole tick. Ticks 5.7 floor to 5, giving phase 1 and shake 1.
// Ticks -1.2 floor to -2; fmod gives -2, plus 4 is 2, so shake 0. A non-finite tick count never
// shakes.
int shake_at(double ticks) {
  if (!std::isfinite(ticks)) return 0;
  double phase = std::fmod(std::floor(ticks), 4.0);
  if (phase < 0) phase += 4;
  return kShake[static_cast<int>(phase) & 3];
}

// An unpowered element: a quarter of its brightness in the light it is in.
constexpr int kUnpoweredDivisor = 4;
render::Shade unpowered(const render::Shade& s) { return render::dimmed(s, kUnpoweredDivisor); }

// Moves the commands from `first` on by dx, dy canvas pixels; their clips
// and masks stay.
void shift_commands(render::DrawList& list, std::size_t first, double dx, double dy) {
  // Only image and text commands have a position here, so only they move; other commands stay as
  // recorded.
  for (std::size_t i = first; i < list.size(); ++i) {
    render::DrawCommand& c = list[i];
    if (c.kind == render::DrawCommand::Kind::kImage) c.placement.tx += dx, c.placement.ty += dy;
    if (c.kind == render::DrawCommand::Kind::kText) c.x += dx, c.baseline += dy;
  }
}

}  // namespace

GaugeDrawer::GaugeDrawer(host::GaugeInstance& gauge, ImageCache& images, render::FontLibrary& fonts)
    : gauge_(&gauge), images_(&images), fonts_(&fonts) {
  // The gauge must have at least one element. The first one is the root, and its bitmap gives the
  // native size; without that bitmap the size stays 0 x 0 and record draws nothing.
  const gauge::ElementHeader* root = gauge.elements().front().record;
  if (const render::Image* bg = images.get(gauge.module(), root->resource_id)) {
    native_w_ = bg->width();
    native_h_ = bg->height();
  }
}

double GaugeDrawer::needle_angle(std::size_t i) const {
  const auto& states = gauge_->elements();
  // Returns NaN for an index past the list, an unknown kind, or a kind that does not turn.
  if (i >= states.size()) return std::numeric_limits<double>::quiet_NaN();
  const host::ElementKindOps* kind = host::find_element_kind(states[i].record->kind);
  if (!kind || !kind->drawn_angle_deg) return std::numeric_limits<double>::quiet_NaN();
  return kind->drawn_angle_deg(states[i]);
}

void GaugeDrawer::draw(render::Canvas& canvas, const render::PixelRect& clip, const Placement& at) {
  render::DrawList list;
  record(list, clip, at);
  render::execute(list, canvas);
}

void GaugeDrawer::record(render::DrawList& list, const render::PixelRect& clip,
                         const Placement& at) {
  // Written as a negation so that NaN scales return here as well.
  if (!(at.scale_x > 0) || !(at.scale_y > 0)) return;
  const render::PixelRect own{at.x, at.y, at.x + round_to_int(native_w_ * at.scale_x),
                              at.y + round_to_int(native_h_ * at.scale_y)};
  const render::PixelRect area = own.intersect(clip);
  if (area.empty()) return;
  ElementScene scene{list, area, at, *images_, gauge_->module(), *fonts_, selection};
  static const std::set<std::uint32_t> kNoFailures;
  const std::set<std::uint32_t>& failed =
      conditions.failed_keys ? *conditions.failed_keys : kNoFailures;
  const int shake = shake_at(conditions.ticks);
  int dead_depth = -1;  // while >= 0, a dead element's children are skipped
  for (const host::ElementState& state : gauge_->elements()) {
    const gauge::ElementHeader& e = *state.record;
    // Elements come in tree order with depths, so a dead element's subtree is the run of following
    // elements deeper than it. The first element at its depth or shallower ends the skip and is
    // then checked itself.
    if (dead_depth >= 0 && state.depth > dead_depth) continue;
    dead_depth = -1;
    const host::FailureEffect failure = host::failure_effect(e.failures, failed);
    if (failure.dead) {
      dead_depth = state.depth;
      continue;
    }
    const host::ElementKindOps* kind = host::find_element_kind(e.kind);
    if (!kind) continue;
    scene.shade = render::shade_for(conditions.lighting, e.image_flags);
    if (failure.unpowered) scene.shade = unpowered(scene.shade);
    // An unsteady element either turns by up to 4 degrees either way through the scene or, if its
    // kind does not turn, has its new commands shifted by the shake times the scale, e.g. 2 canvas
    // pixels at scale 2.
    scene.shake_deg = failure.unsteady ? shake * kShakeDeg : 0;
    const std::size_t first_command = list.size();
    kind->draw(scene, state);
    if (failure.unsteady && !kind->shakes_by_turning)
      shift_commands(list, first_command, shake * at.scale_x, shake * at.scale_y);
  }
}

}  // namespace host
