/*
 * Maps a needle element's value to a drawing angle through its calibration table, and turns the
 * stored needle toward that angle. Each table point gives a direction from the element's position,
 * and each step between points is unwrapped clockwise, so angles can run past 360. turn_needle
 * limits each change to max_turn_deg once the needle has been set.
 */
#include "host/needle_angle.h"

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "host/render/det_math.h"

namespace host {
namespace {

// Tables longer than this are taken as broken and read only this far.
constexpr std::uint32_t kMaxTableEntries = 1024;

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// The result is in [0,360): from 350 to 10 gives 20, and from 10 to 350 gives 340.
double clockwise_step(double from_deg, double to_deg) {
  double d = std::fmod(to_deg - from_deg, 360.0);
  if (d < 0) d += 360.0;
  return d;
}

const gauge::NeedleElement& needle_of(const ElementState& state) {
  return *reinterpret_cast<const gauge::NeedleElement*>(state.record);
}

}  // namespace

double needle_target_angle(const gauge::NeedleElement& n, double value) {
  const std::uint32_t count = std::min(n.table ? n.table_entries : 0u, kMaxTableEntries);
  // Without a table, the value itself is the angle, and a non-finite value gives 0.
  if (count == 0) return std::clamp(finite_or(value, 0), -1e9, 1e9);
  const double px = n.common.position_x, py = n.common.position_y;
  auto direction = [&](std::uint32_t k) {
    return render::dmath::atan2_deg(n.table[k].y - py, n.table[k].x - px);
  };
  double angle = direction(0);  // angle of entry k, unwrapped clockwise
  if (count == 1 || std::isnan(value)) return angle;
  const bool rising = n.table[count - 1].value >= n.table[0].value;
  auto before = [&](double a, double b) { return rising ? a < b : a > b; };
  // Values at or before the first entry, in the table's direction, stay at entry 0's angle.
  if (!before(n.table[0].value, value)) return angle;
  for (std::uint32_t k = 0; k + 1 < count; ++k) {
    const double next = angle + clockwise_step(direction(k), direction(k + 1));
    const double v0 = n.table[k].value, v1 = n.table[k + 1].value;
    if (!before(v1, value)) {
      // For example, v0=0 and v1=100 with angles 0 and 90 give 22.5 for a value of 25.
      const double t = v1 != v0 ? (value - v0) / (v1 - v0) : 1.0;
      return angle + std::clamp(finite_or(t, 1.0), 0.0, 1.0) * (next - angle);
    }
    angle = next;
  }
  // Values beyond the last entry keep the last entry's angle.
  return angle;
}

void turn_needle(ElementState& s) {
  const gauge::NeedleElement& n = needle_of(s);
  const double target = needle_target_angle(n, s.value);
  // The first turn, or a non-positive limit, jumps straight to the target.
  if (!s.needle_set || n.max_turn_deg <= 0) {
    s.needle_angle_deg = target;
  } else {
    const double limit = n.max_turn_deg;
    s.needle_angle_deg += std::clamp(target - s.needle_angle_deg, -limit, limit);
  }
  s.needle_set = true;
}

double needle_angle(const ElementState& s) {
  return s.needle_set ? s.needle_angle_deg : needle_target_angle(needle_of(s), s.value);
}

}  // namespace host
