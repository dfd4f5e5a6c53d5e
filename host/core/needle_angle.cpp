/*
 * Turns an element's value into a needle angle, through its nonlinearity table when it has one. It
 * also moves the element's stored angle toward that target within the turn limit.
 */
#include "host/core/needle_angle.h"

#include <algorithm>
#include <cmath>

#include "frame/dial_scale.h"
#include "host/core/host.h"
#include "render/det_math.h"

namespace host {
namespace {

// Tables longer than this are taken as broken and read only this far.
constexpr std::uint32_t kMaxTableEntries = 1024;

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

const gauge::NeedleElement& needle_of(const ElementState& state) {
  return *reinterpret_cast<const gauge::NeedleElement*>(state.record);
}

}  // namespace

double needle_target_angle(const gauge::NeedleElement& n, double value) {
  // table_entries counts only when the table pointer is set, and it is capped at kMaxTableEntries.
  const std::uint32_t count = std::min(n.table ? n.table_entries : 0u, kMaxTableEntries);
  // Without a table, a NaN or infinite value reads as 0 degrees.
  if (count == 0) return std::clamp(finite_or(value, 0), -1e9, 1e9);
  return gauge::table_angle(std::span(n.table, count), n.common.position_x, n.common.position_y,
                            value, render::dmath::atan2_deg);
}

void turn_needle(ElementState& s) {
  const gauge::NeedleElement& n = needle_of(s);
  const double target = needle_target_angle(n, s.value);
  // On the first update, or when the limit is not positive, the needle jumps straight to its
  // target.
  if (!s.needle_set || n.max_turn_deg <= 0) {
    s.needle_angle_deg = target;
  } else {
    const double limit = n.max_turn_deg;
    // With a limit of 5, a stored angle of 10 and a target of 30, the needle moves to 15.
    s.needle_angle_deg += std::clamp(target - s.needle_angle_deg, -limit, limit);
  }
  s.needle_set = true;
}

double needle_angle(const ElementState& s) {
  return s.needle_set ? s.needle_angle_deg : needle_target_angle(needle_of(s), s.value);
}

}  // namespace host
