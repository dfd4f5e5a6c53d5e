#include "live/demo_flight.h"

#include <cmath>
#include <iterator>

#include "frame/sim_vars.h"
#include "live/flight_controls.h"

namespace live {
namespace {

namespace var = gauge::var;

// The controls the demo flies, in the column order of the keyframes.
constexpr std::uint32_t kFlown[] = {
    var::kAltimeterFeet,  var::kIndicatedAirspeed, var::kVerticalSpeed, var::kGyroHeading,
    var::kCompassHeading, var::kTurnRate,          var::kTurnBall,      var::kEngineRpm,
    var::kOilTemperature, var::kOilPressure,       var::kFuelPressure,  var::kSuction,
    var::kAmmeter,        var::kThrottleLever,     var::kAdfBearing,    var::kVorDeviation,
};
constexpr std::size_t kColumns = std::size(kFlown);

struct Keyframe {
  double at_s;
  double values[kColumns];
};

// Headings run on past 360 so that a turn interpolates the short way; they
// are set modulo 360.
constexpr Keyframe kFlight[] = {
    //  time    alt  kt   fpm  hdg  cmp  turn ball  rpm  oilF psi fuel suct amps throttle adf  vor
    {0, {520, 0, 0, 90, 90, 0, 0, 1000, 120, 40, 4, 3.5, 12, 3000, 35, 0.4}},   // idle
    {6, {520, 0, 0, 90, 90, 0, 0, 1800, 140, 70, 4.5, 4.8, 6, 9000, 35, 0.4}},  // run-up
    {12, {520, 0, 0, 90, 90, 0, 0, 1000, 150, 55, 4, 3.5, 8, 3000, 35, 0.4}},
    {16, {520, 0, 0, 90, 90, 0, 0, 2400, 160, 75, 5, 5, 4, 16383, 35, 0.4}},       // take-off roll
    {24, {560, 62, 300, 90, 90, 0, -10, 2450, 170, 78, 5, 5, 4, 16383, 40, 0.3}},  // rotate
    {34, {1300, 75, 700, 90, 95, 0, 0, 2450, 185, 80, 5, 5, 5, 16383, 60, 0.1}},
    {44,
     {2200, 78, 650, 180, 175, 1, 8, 2450, 195, 80, 5, 5, 5, 16383, 120, -0.3}},  // climbing turn
    {54, {3100, 80, 600, 270, 265, 1, 8, 2450, 200, 80, 5, 5, 5, 16383, 200, -0.6}},
    {62, {3500, 100, 100, 270, 270, 0, 0, 2300, 195, 70, 5, 5, 5, 12500, 230, -0.2}},  // cruise
    {76, {3500, 108, 0, 270, 272, 0, 0, 2300, 190, 70, 5, 5, 5, 12500, 250, 0.3}},
    {84,
     {3000, 112, -500, 250, 250, -0.5, -4, 2000, 185, 65, 4.8, 4.9, 6, 9000, 270, 0.5}},  // descent
    {100, {1400, 95, -550, 200, 200, -0.5, -4, 1800, 170, 62, 4.5, 4.8, 6, 7000, 300, 0.2}},
    {108, {700, 65, -400, 180, 180, 0, 0, 1500, 160, 60, 4.5, 4.5, 8, 5000, 320, 0}},
    {116,
     {520, 0, 0, 450, 450, 0, 0, 1000, 150, 45, 4, 3.5, 12, 3000, 395,
      0.4}},  // landed: as the start
};
constexpr double kBlendSeconds = 3;
constexpr double kFlagCovered = 0, kFlagShown = 1;

// The turn coordinator's gyro runs on the main bus: its flag is covered
// while a master switch powers the bus.
void turn_flag_from_power(const host::Simulator& sim, const host::RunCommand& run) {
  const bool powered = sim.get(var::kMasterBattery) != 0 || sim.get(var::kMasterAlternator) != 0;
  run(host::SetVariableCommand{var::kTurnFlag, powered ? kFlagCovered : kFlagShown});
}

double smooth(double from, double to, double t) {
  const double s = t * t * (3 - 2 * t);
  return from + (to - from) * s;
}

void set_pilot(const host::RunCommand& run, std::uint32_t token, double value) {
  const FlightControl* c = flight_control(token);
  if (!c) return;
  if (token == var::kGyroHeading || token == var::kCompassHeading || token == var::kAdfBearing)
    value = std::fmod(std::fmod(value, 360) + 360, 360);
  // In steps of the control, as a pilot would set it: a needle then moves
  // when its reading does, not on every frame of a slow change.
  const host::PilotUnit& unit = c->pilot();
  value = std::round(value / unit.step) * unit.step;
  if (value < unit.min) value = unit.min;
  if (value > unit.max) value = unit.max;
  run(host::SetPilotValueCommand{token, value});
}

}  // namespace

double DemoFlight::lap_seconds() {
  return std::size(kFlight) ? kFlight[std::size(kFlight) - 1].at_s : 0;
}

void DemoFlight::start(const host::Simulator& sim) {
  from_.clear();
  for (std::uint32_t token : kFlown) {
    const FlightControl* c = flight_control(token);
    from_.push_back(c ? control_value(sim, *c) : 0);
  }
  running_ = true;
}

void DemoFlight::apply(const host::Simulator& sim, double seconds,
                       const host::RunCommand& run) const {
  if (!running_ || !(seconds >= 0)) return;
  turn_flag_from_power(sim, run);
  const Keyframe& first = kFlight[0];
  if (seconds < kBlendSeconds) {
    for (std::size_t i = 0; i < kColumns; ++i) {
      double target = first.values[i];
      // Headings turn the short way to the first keyframe.
      if (kFlown[i] == var::kGyroHeading || kFlown[i] == var::kCompassHeading ||
          kFlown[i] == var::kAdfBearing)
        target = from_[i] + std::remainder(target - from_[i], 360.0);
      set_pilot(run, kFlown[i], smooth(from_[i], target, seconds / kBlendSeconds));
    }
    return;
  }
  const double t = std::fmod(seconds - kBlendSeconds, lap_seconds());
  std::size_t k = 0;
  while (k + 2 < std::size(kFlight) && kFlight[k + 1].at_s <= t) ++k;
  const Keyframe& a = kFlight[k];
  const Keyframe& b = kFlight[k + 1];
  const double f = (t - a.at_s) / (b.at_s - a.at_s);
  for (std::size_t i = 0; i < kColumns; ++i)
    set_pilot(run, kFlown[i], smooth(a.values[i], b.values[i], std::min(1.0, std::max(0.0, f))));
}

}  // namespace live
