// What a board's inputs and outputs may be mapped to: the panel's own
// controls by name, each a mouse area of a placed gauge, and the values and
// lamps a board shows. A board's input becomes the panel's command as a tap
// on the control would (a press and a release at the area, through
// Panel::run), so nothing writes the panel's variables around it.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "host/core/variables.h"

namespace boards {

enum class ActionKind {
  kTurn,    // for an encoder: each detent a click on the up or the down area
  kPress,   // for a button: pressed and released with it (held = held area)
  kSwitch,  // for a switch: a click on the toggle when its variable differs
};

struct Point {
  int x = 0, y = 0;  // gauge points, as the gauge's mouse areas are laid out
};

struct Action {
  const char* name;
  ActionKind kind;
  const char* module;
  const char* gauge;
  Point at;                       // the area clicked (kTurn: up)
  Point down;                     // kTurn only
  std::uint32_t state_token = 0;  // kSwitch: the variable that says it is on
  const char* meaning = "";
};

std::span<const Action> actions();
const Action* find_action(std::string_view name);
const char* kind_name(ActionKind kind);  // "encoder", "button", "switch"

// A lamp: lit while a variable holds a value.
struct Lamp {
  const char* name;
  std::uint32_t token;
  double lit_at;
  const char* meaning;
};
std::span<const Lamp> lamps();
const Lamp* find_lamp(std::string_view name);

// A variable a board's display shows in the pilot's units (those of the
// registry that have one), by its registry name in any case.
const host::Variable* find_shown_variable(std::string_view name);
// The text a display shows for a variable: COM and NAV as the radio shows
// them ("122.50"), a squawk as four digits, anything else with as many
// decimals as its pilot step has.
std::string shown_value(const host::Simulator& sim, const host::Variable& v);

// Every action, lamp and shown value by name, as `panel_bench board --actions`
// lists them.
void list_actions(std::ostream& out);

}  // namespace boards
