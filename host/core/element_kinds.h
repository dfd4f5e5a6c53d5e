// The seven element kinds (static image, needle, string, slider, icon,
// moving image, sprite), each as one record of operations, looked up by the
// kind word every element begins with. Updating, drawing, describing and
// change detection all go through this table, so a kind's behaviour is read
// in one place: its own file in host/core/kinds/.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "frame/gauge_records.h"

namespace host {

struct ElementScene;
struct ElementState;

// The simulator variables one element reads, in the order its update
// refreshes them (at most a sprite's three).
struct ElementVars {
  std::array<gauge::ModuleVar*, 3> vars{};
  std::size_t count = 0;
  gauge::ModuleVar* const* begin() const { return vars.data(); }
  gauge::ModuleVar* const* end() const { return vars.data() + count; }
};

struct ElementKindOps {
  gauge::ElementKind kind;
  const char* name;  // as record texts write it
  ElementVars (*variables)(gauge::ElementHeader& record);
  // Runs the element's callbacks, or reads its variables where it has none,
  // into its state; the variables are refreshed just before.
  void (*update)(ElementState& state);
  // Records the commands that draw the element from the state of its last update.
  void (*draw)(const ElementScene& scene, const ElementState& state);
  // An unsteady element of this kind shakes by turning (the scene's shake
  // angle), not by moving a pixel either way.
  bool shakes_by_turning;
  // The angle the drawing turns the element to, worked out from its state
  // rather than held in its value, x, y or text: a needle's, after its turn
  // limit. Null for kinds that do not turn.
  double (*drawn_angle_deg)(const ElementState& state);
  // The kind's own parameters, after the header that every element shares,
  // each with a blank before it.
  void (*describe)(const gauge::ElementHeader& record, std::ostream& out);
  // What the last update left that the kind uses, each with a blank before it.
  void (*describe_state)(const ElementState& state, std::ostream& out);
};

// The operations of an element kind; null for a kind word that names none.
const ElementKindOps* find_element_kind(std::uint32_t kind);

}  // namespace host
