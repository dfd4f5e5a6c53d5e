/*
 * Decides, for each frame, whether a gauge's drawing inputs changed. Each element's state is
 * packed into a flat list of 64-bit words plus one NUL-separated text string. That pair is
 * compared with the copy kept for the same gauge index. On a change the scratch buffers are
 * swapped with the stored copy, so the buffers are reused across calls.
 */
#include "host/panel/gauge_changes.h"

#include <bit>
#include <cmath>
#include <set>

#include "host/core/element_kinds.h"
#include "host/core/failures.h"

namespace host {
namespace {

// Doubles are compared by bit pattern. So 0.0 and -0.0 differ, and a NaN matches an identical NaN,
// which == on doubles would not give.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

bool GaugeChanges::check(std::size_t index, std::size_t count, GaugeInstance& instance,
                         const host::Conditions& seen) {
  if (index >= count) return false;
  // A new gauge count marks every index unknown, so each gauge reports changed on its next check.
  if (last_.size() != count) last_.assign(count, Drawn{});
  scratch_.numbers.clear();
  scratch_.texts.clear();
  auto& elements = instance.elements();
  static const std::set<std::uint32_t> none;
  const std::set<std::uint32_t>& failed = seen.failed_keys ? *seen.failed_keys : none;
  // An unsteady element moves with each tick of the count, its values or not.
  const double tick = std::floor(seen.ticks);
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const ElementState& s = elements[e];
    scratch_.numbers.push_back(s.updated);
    scratch_.numbers.push_back(bits(s.value));
    scratch_.numbers.push_back(bits(s.x));
    scratch_.numbers.push_back(bits(s.y));
    const ElementKindOps* kind = find_element_kind(s.record->kind);
    if (kind && kind->drawn_angle_deg) scratch_.numbers.push_back(bits(kind->drawn_angle_deg(s)));
    // Failure words are added only while some key is failed. When the last failure clears, the
    // list shrinks and that frame reports a change.
    if (!failed.empty()) {
      const FailureEffect effect = failure_effect(s.record->failures, failed);
      // The flags are dead 1, unsteady 2 and unpowered 4; an unsteady, unpowered element pushes 6.
      scratch_.numbers.push_back((effect.dead ? 1u : 0u) | (effect.unsteady ? 2u : 0u) |
                                 (effect.unpowered ? 4u : 0u));
      if (effect.unsteady) scratch_.numbers.push_back(bits(tick));
    }
    scratch_.texts += s.text;
    // The NUL keeps texts "ab","c" apart from "a","bc".
    scratch_.texts += '\0';
  }
  Drawn& last = last_[index];
  if (last.known && last.numbers == scratch_.numbers && last.texts == scratch_.texts) return false;
  // Swapping stores the new values as the last ones and hands the old buffers back as scratch.
  std::swap(last.numbers, scratch_.numbers);
  std::swap(last.texts, scratch_.texts);
  last.known = true;
  return true;
}

}  // namespace host
