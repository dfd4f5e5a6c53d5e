// Simulated failures: the keys the gauges' failure lists name, a name for
// each that says what fails (after the elements that carry it), and what
// the bench does to an element while one of its keys is active.
//
// Actions, one per failure record:
//  0  dead: the element is not drawn, nor its children (a display or part
//     that is gone: a blank frequency window, a fallen-off face);
//  1  held: the element keeps its last value: the host skips its update,
//     so a needle, drum or display stays where it was when the key became
//     active (a frozen instrument);
//  2  unsteady: the element shakes with the tick count: a needle swings a
//     few degrees either side of its reading, anything else jitters by a
//     pixel (a needle without steady suction, a lamp on a failing bus);
//  3  unpowered: the element is drawn at a quarter of its brightness (a
//     display whose light has gone out, its glass and digits still seen).
// Any other action changes nothing. When several active keys act on one
// element, each applies; dead hides the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "frame/gauge_records.h"

namespace host {

enum FailureAction : std::uint32_t { kDead = 0, kHeld = 1, kUnsteady = 2, kUnpowered = 3 };

struct FailureName {
  std::uint32_t key;
  const char* name;
};

// Every key the gauges carry, with its name.
extern const FailureName kFailureNames[];
extern const std::size_t kFailureNameCount;

// A key from its number (1 to 4294967295) or its name; nothing otherwise.
std::optional<std::uint32_t> failure_key(const std::string& number_or_name);
// The name of a key, or its number.
std::string failure_name(std::uint32_t key);

// What the active keys do to an element with this failure list.
struct FailureEffect {
  bool dead = false, held = false, unsteady = false, unpowered = false;
  bool any() const { return dead || held || unsteady || unpowered; }
};
FailureEffect failure_effect(const gauge::FailureRecord* list,
                             const std::set<std::uint32_t>& active_keys);

}  // namespace host
