#include "engine_systems/fuel_selector.h"

#include <cstdint>

#include "frame/module_var.h"

namespace engine_systems {
namespace {

constexpr double kHandleAtOff = 0;
constexpr double kHandleAtLeftTank = 1;
constexpr double kHandleAtRightTank = 2;

}  // namespace

double GAUGE_CALL fuel_selector_frame(gauge::IconElement* e) {
  switch (gauge::var_code(e->source)) {
    case 0:
      return kHandleAtOff;
    case 3:
      return kHandleAtRightTank;
    default:
      return kHandleAtLeftTank;
  }
}

}  // namespace engine_systems
