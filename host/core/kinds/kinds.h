// The element kinds' operations, one file each, and what their files share.
#pragma once

#include <ostream>
#include <string>

#include "frame/gauge_records.h"
#include "frame/module_var.h"
#include "frame/sim_vars.h"
#include "host/core/element_kinds.h"
#include "host/core/record_text.h"

namespace host::kinds {

extern const ElementKindOps kStaticImageKind;
extern const ElementKindOps kNeedleKind;
extern const ElementKindOps kStringKind;
extern const ElementKindOps kSliderKind;
extern const ElementKindOps kIconKind;
extern const ElementKindOps kMovingImageKind;
extern const ElementKindOps kSpriteKind;

// A kind's own record: the element header is its first member.
template <typename Record>
Record& record_of(gauge::ElementHeader& e) {
  return reinterpret_cast<Record&>(e);
}
template <typename Record>
const Record& record_of(const gauge::ElementHeader& e) {
  return reinterpret_cast<const Record&>(e);
}

// A variable's value as an element without a callback takes it.
inline double read_var(const gauge::ModuleVar& var) {
  return gauge::var::is_integer_variable(var.token) ? gauge::var_int(var) : gauge::var_f64(var);
}

// Callbacks by axis, as " xcb ycb" for the ones present.
// A kind that moves its bitmap on two axes (slider, moving image): its x and
// y variables, read through their callbacks where the record has them.
template <typename AxesRecord>
ElementVars axes_variables(gauge::ElementHeader& e) {
  auto& r = record_of<AxesRecord>(e);
  return {{&r.x_source, &r.y_source}, 2};
}
template <typename AxesRecord>
void update_axes(ElementState& s) {
  auto& r = record_of<AxesRecord>(*s.record);
  s.x = r.x_callback ? r.x_callback(&r) : read_var(r.x_source);
  s.y = r.y_callback ? r.y_callback(&r) : read_var(r.y_source);
}

// The state of a kind that moves its bitmap on two axes (slider, moving
// image).
inline void describe_axes_state(const ElementState& s, std::ostream& out) {
  out << " x " << record_text::number(s.x) << " y " << record_text::number(s.y);
}

inline std::string axis_callbacks(bool x, bool y, bool rotation = false) {
  std::string out;
  if (x) out += " xcb";
  if (y) out += " ycb";
  if (rotation) out += " rotcb";
  return out;
}

}  // namespace host::kinds
