// What FlightGear tells the panel and what the panel tells FlightGear: one
// table of properties, each with the simulator variable it feeds and the
// conversion to that variable's units, and one table of the panel's events,
// each with the properties it changes.
//
// FlightGear sends the output properties as one text line per frame (its
// "generic" protocol, fields in table order, separated by commas), and takes
// the input properties back as whole lines the same way: a field left empty
// would read as 0, so every change sends the whole record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "host/core/simulator.h"
#include "host/panel/panel_command.h"

namespace links::flightgear {

// The output protocol's fields after the simulation time, in order.
enum Property : std::size_t {
  kAltitudeFt,
  kBaroSettingInHg,
  kAirspeedKt,
  kVerticalSpeedFpm,
  kGyroHeadingDeg,
  kGyroOffsetDeg,
  kCompassHeadingDeg,
  kTurnRateStdRate,
  kSlipSkid,
  kEngineRpm,
  kOilTemperatureDegF,
  kOilPressurePsi,
  kFuelLeftGal,
  kFuelRightGal,
  kFuelPressurePsi,
  kSuctionInHg,
  kAmmeterAmps,
  kOutsideAirDegC,
  kClockSeconds,
  kCom1Mhz,
  kCom2Mhz,
  kCom2StandbyMhz,
  kNav1Mhz,
  kAdfKhz,
  kTransponderCode,
  kVorCourseDeg,
  kVorDeflectionNorm,
  kVorTo,
  kVorFrom,
  kAdfBearingDeg,
  kAdfCardDeg,
  kMarkerOuter,
  kMarkerMiddle,
  kMarkerInner,
  kMasterBattery,
  kMasterAlternator,
  kAvionicsMaster,
  kMagnetos,
  kStarter,
  kThrottleNorm,
  kMixtureNorm,
  kFlapsNorm,
  kElevatorTrimNorm,
  kPanelLightsNorm,
  kLandingLights,
  kBeacon,
  kFuelPump,
  kCarbHeat,
  kPrimer,
  kLeftTankSelected,
  kRightTankSelected,
  kStallWarning,
  kTurnIndicatorVolts,
  kTurnIndicatorServiceable,
  kEngineRunning,
  kPropertyCount
};

using Values = std::array<double, kPropertyCount>;

enum class Chunk { kFloat, kInt, kBool };

struct PropertyRow {
  Property id;  // its place in the table, checked by the tests
  const char* path;
  Chunk chunk;
  // Writes the variables this property alone feeds; null for a property that
  // only feeds a combination, or that the panel only sends back.
  void (*to_panel)(const host::CommandWriter& sim, double value);
  bool input;  // also in the input protocol: an event of the panel changes it
};

std::span<const PropertyRow> properties();
const PropertyRow& property(Property p);

// Variables fed by several properties (the magneto key with the starter,
// the fuel selector from two tanks, the turn coordinator's flag from its
// power and serviceability, the fuel pressure from the engine and its pump,
// ...).
void combined_to_panel(const host::CommandWriter& sim, const Values& values);

// Writes every variable the record feeds.
void to_panel(const host::CommandWriter& sim, const Values& values);

// An event of the panel, carried out by the bench's simulator already, as
// changes of the record: it writes into `record` what FlightGear should now
// hold. Returns false for an event FlightGear has no property for.
bool event_to_record(std::uint32_t event_id, const host::Simulator& sim, Values& record);

// The protocol files FlightGear reads: the output with every property, the
// input with those the panel's events change.
std::string output_protocol_xml();
std::string input_protocol_xml();
// One input line: the input properties of `record`, in table order.
std::string input_line(const Values& record);

}  // namespace links::flightgear
