// The simulator side of the bench: variables by token, the tick count, and the
// effect of each event on the variables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/sim_vars.h"

namespace host {

class Simulator;
using EventEffect = std::function<void(Simulator&, std::uint32_t value)>;

class Simulator {
 public:
  Simulator();

  // Every variable reads 0 until set. Integer variables (packed codes,
  // selector positions) are kept as their integer value.
  double get(std::uint32_t token) const;
  void set(std::uint32_t token, double value);
  std::uint32_t get_code(std::uint32_t token) const;
  void set_code(std::uint32_t token, std::uint32_t code);

  double ticks() const { return get(gauge::var::kTickCount); }
  void advance_ticks(double count) { set(gauge::var::kTickCount, ticks() + count); }

  // Carries out an event; returns false for an event the bench does not know,
  // which changes nothing.
  bool apply_event(std::uint32_t event_id, std::uint32_t value);
  bool knows_event(std::uint32_t event_id) const { return effects_.count(event_id) != 0; }

  // Registers what an event does to the variables.
  void on_event(std::uint32_t event_id, EventEffect effect);

  // An event that a mouse area sends by itself. Most events act the same from
  // a click as from module code; one registered with a click effect of its own
  // (a toggle from a click, a set by value from code) takes that effect.
  bool apply_click_event(std::uint32_t event_id);
  void on_click_event(std::uint32_t event_id, EventEffect effect);

  const std::map<std::uint32_t, double>& variables() const { return vars_; }

 private:
  std::map<std::uint32_t, double> vars_;
  std::map<std::uint32_t, EventEffect> effects_;
  std::map<std::uint32_t, EventEffect> click_effects_;
};

// Event effects, one file per subsystem.
void add_radio_event_effects(Simulator& sim);
void add_instrument_event_effects(Simulator& sim);
void add_engine_event_effects(Simulator& sim);

// Shared effect shapes.
EventEffect toggle_effect(std::uint32_t token);                                           // 0 <-> 1
EventEffect step_effect(std::uint32_t token, double step, double low, double high);       // clamped
EventEffect wrap_step_effect(std::uint32_t token, double step, double low, double high);  // wraps
EventEffect set_value_effect(std::uint32_t token, double value);
EventEffect event_value_effect(std::uint32_t token);  // the variable takes the event's value

}  // namespace host
