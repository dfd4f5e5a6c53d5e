/*
 * Keeps the simulator's variables as doubles by token, and maps event ids to effect functions that
 * change them. The constructor registers each subsystem's effects. An event then runs through
 * apply_event, or through apply_click_event, which prefers a click-only effect and otherwise falls
 * back to the ordinary effect with value 0. The effect makers below return lambdas that capture
 * their token and limits by value.
 */
#include "host/core/simulator.h"

#include <cmath>

#include "host/core/safe_convert.h"

namespace host {

Simulator::Simulator() {
  add_radio_event_effects(*this);
  add_instrument_event_effects(*this);
  add_engine_event_effects(*this);
}

double Simulator::get(std::uint32_t token) const {
  auto it = vars_.find(token);
  // Reading an unset token gives 0 without adding it to the map.
  return it == vars_.end() ? 0.0 : it->second;
}

void Simulator::set(std::uint32_t token, double value) { vars_[token] = value; }

std::uint32_t Simulator::get_code(std::uint32_t token) const {
  return static_cast<std::uint32_t>(to_int32_wrapping(get(token)));
}

void Simulator::set_code(std::uint32_t token, std::uint32_t code) {
  // Codes are stored as their signed 32-bit value, so 0xFFFFFFFF is kept as -1 and get_code turns
  // it back into 0xFFFFFFFF.
  vars_[token] = static_cast<double>(static_cast<std::int32_t>(code));
}

bool Simulator::apply_event(std::uint32_t event_id, std::uint32_t value) {
  auto it = effects_.find(event_id);
  if (it == effects_.end()) return false;
  it->second(*this, value);
  return true;
}

void Simulator::on_event(std::uint32_t event_id, EventEffect effect) {
  // Registering an id again replaces its earlier effect.
  effects_[event_id] = std::move(effect);
}

bool Simulator::apply_click_event(std::uint32_t event_id) {
  auto it = click_effects_.find(event_id);
  if (it == click_effects_.end()) return apply_event(event_id, 0);
  it->second(*this, 0);
  return true;
}

void Simulator::on_click_event(std::uint32_t event_id, EventEffect effect) {
  click_effects_[event_id] = std::move(effect);
}

EventEffect toggle_effect(std::uint32_t token) {
  return [token](Simulator& sim, std::uint32_t) { sim.set(token, sim.get(token) != 0 ? 0 : 1); };
}

EventEffect step_effect(std::uint32_t token, double step, double low, double high) {
  return [=](Simulator& sim, std::uint32_t) {
    double v = sim.get(token) + step;
    // Written as !(v >= low) so that a NaN sum also becomes low.
    if (!(v >= low)) v = low;
    if (v > high) v = high;
    sim.set(token, v);
  };
}

EventEffect wrap_step_effect(std::uint32_t token, double step, double low, double high) {
  return [=](Simulator& sim, std::uint32_t) {
    const double span = high - low;
    double v = sim.get(token) + step - low;
    // With a range of 0 to 360 and a step of 10, 355 becomes 5. With a step of -10, 5 gives an
    // fmod of -5, which the next line moves to 355.
    v = std::fmod(v, span);
    // fmod keeps the sign of its first argument, so a negative remainder is moved up by one span.
    // A NaN result goes to low.
    if (!(v >= 0)) v = std::isnan(v) ? 0 : v + span;
    sim.set(token, v + low);
  };
}

EventEffect set_value_effect(std::uint32_t token, double value) {
  return [=](Simulator& sim, std::uint32_t) { sim.set(token, value); };
}

EventEffect event_value_effect(std::uint32_t token) {
  return [=](Simulator& sim, std::uint32_t value) { sim.set(token, value); };
}

}  // namespace host
