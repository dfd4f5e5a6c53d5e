// What the engine, switch and panel view gauges' events do to the simulator
// variables.
#include <cstdint>

#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "host/core/simulator.h"
#include "host/core/variables.h"

namespace host {
namespace {

namespace ev = gauge::event;
namespace var = gauge::var;

constexpr double kSelectorOff = units::kFuelSelectorOff;
constexpr double kSelectorLeftTank = units::kFuelSelectorLeftTank;
constexpr double kSelectorRightTank = units::kFuelSelectorRightTank;

// The flap lever has four detents over its travel.
constexpr int kFlapSteps = 3;
constexpr double kTrimStepRad = 0.01;
constexpr double kLeverStep = 256;

// A step of a variable, held within the registry's range for it.
EventEffect step_within_range(std::uint32_t token, double step) {
  const Variable& v = *variable(token);
  return step_effect(token, step, v.min, v.max);
}

// Priming changes nothing that a gauge shows; the bench knows the event all the same.
void prime_engine(Simulator&, std::uint32_t) {}

}  // namespace

void add_engine_event_effects(Simulator& sim) {
  sim.on_event(ev::kCarbHeatToggle, toggle_effect(var::kCarbHeat));
  sim.on_event(ev::kFuelPumpToggle, toggle_effect(var::kFuelPumpSwitch));
  sim.on_event(ev::kLandingLightToggle, toggle_effect(var::kLandingLightSwitch));
  sim.on_event(ev::kBeaconLightToggle, toggle_effect(var::kBeaconLightSwitch));
  sim.on_event(ev::kLightThumbwheelToggle, toggle_effect(var::kLightThumbwheel));
  sim.on_event(ev::kBatteryMasterToggle, toggle_effect(var::kMasterBattery));
  sim.on_event(ev::kAlternatorToggle, toggle_effect(var::kMasterAlternator));
  sim.on_event(ev::kGpsNavToggle, toggle_effect(var::kGpsNavSource));
  sim.on_event(ev::kPanelLightsToggle, toggle_effect(var::kPanelLights));

  // Switched from a click, set on (1) or off (0) by the switch row's follower.
  sim.on_event(ev::kAvionicsMaster, event_value_effect(var::kAvionicsMaster));
  sim.on_click_event(ev::kAvionicsMaster, toggle_effect(var::kAvionicsMaster));

  sim.on_event(ev::kMagnetoTowardsOff, step_within_range(var::kMagnetoKey, -1));
  sim.on_event(ev::kMagnetoTowardsStart, step_within_range(var::kMagnetoKey, 1));
  sim.on_event(ev::kPrimeEngine, prime_engine);

  sim.on_event(ev::kFuelSelectorOff, set_value_effect(var::kFuelSelector, kSelectorOff));
  sim.on_event(ev::kFuelSelectorLeft, set_value_effect(var::kFuelSelector, kSelectorLeftTank));
  sim.on_event(ev::kFuelSelectorRight, set_value_effect(var::kFuelSelector, kSelectorRightTank));

  // The upper half of the floor lever raises it, extending the flaps.
  const double flap_step = variable(var::kFlapLever)->max / kFlapSteps;
  sim.on_event(ev::kFlapsUpperHalf, step_within_range(var::kFlapLever, flap_step));
  sim.on_event(ev::kFlapsLowerHalf, step_within_range(var::kFlapLever, -flap_step));
  // The trim scale reads DN at the top and UP at the bottom.
  sim.on_event(ev::kPitchTrimUpperHalf, step_within_range(var::kPitchTrim, -kTrimStepRad));
  sim.on_event(ev::kPitchTrimLowerHalf, step_within_range(var::kPitchTrim, kTrimStepRad));

  sim.on_event(ev::kThrottleIncrease, step_within_range(var::kThrottleLever, kLeverStep));
  sim.on_event(ev::kThrottleDecrease, step_within_range(var::kThrottleLever, -kLeverStep));
  sim.on_event(ev::kMixtureIncrease, step_within_range(var::kMixtureLever, kLeverStep));
  sim.on_event(ev::kMixtureDecrease, step_within_range(var::kMixtureLever, -kLeverStep));
}

}  // namespace host
