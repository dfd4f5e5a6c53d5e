/*
 * Turns the fuel selector variable into the handle frame drawn by both selector gauges: the off
 * code gives frame 0 and the right-tank code gives frame 2.
 */
#include "engine_systems/fuel_selector.h"

#include <cstdint>

#include "frame/module_var.h"
#include "frame/sim_units.h"

namespace engine_systems {
namespace {

constexpr double kHandleAtOff = 0;
constexpr double kHandleAtLeftTank = 1;
constexpr double kHandleAtRightTank = 2;

}  // namespace

double GAUGE_CALL fuel_selector_frame(gauge::IconElement* e) {
  switch (gauge::var_code(e->source)) {
    case gauge::units::kFuelSelectorOff:
      return kHandleAtOff;
    case gauge::units::kFuelSelectorRightTank:
      return kHandleAtRightTank;
    // Every other code, the left-tank ones included, shows frame 1.
    default:
      return kHandleAtLeftTank;
  }
}

}  // namespace engine_systems
