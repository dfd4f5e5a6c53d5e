#include "host/core/failures.h"

#include "host/core/parse.h"

namespace host {
namespace {

// A failure list is read up to key 0, and no further than this.
constexpr int kMaxFailureRecords = 64;

}  // namespace

const FailureName kFailureNames[] = {
    {20, "electrical"},          // radios, lamps, engine strips, ammeter, powered needles
    {21, "avionics"},            // radio displays, audio lamps, ADF, stall lamp
    {9, "com"},                  // COM frequency displays
    {14, "nav"},                 // NAV frequency display, VOR indicator
    {5, "adf"},                  // ADF frequency display and indicator
    {17, "transponder"},         // transponder code
    {3, "pitot-static"},         // altimeter, airspeed and vertical speed
    {19, "vertical-speed"},      // vertical speed face
    {6, "airspeed"},             // airspeed needle
    {7, "altimeter"},            // altimeter pointers and baro scale
    {18, "turn-coordinator"},    // its face and aircraft symbol
    {11, "directional-gyro"},    // the gyro card
    {4, "heading-indicator"},    // the gyro card
    {2, "vacuum"},               // gyro card, suction needle, carb heat, key
    {10, "engine-instruments"},  // engine strips and ammeter
    {12, "compass"},             // magnetic compass card
};
const std::size_t kFailureNameCount = std::size(kFailureNames);

std::optional<std::uint32_t> failure_key(const std::string& number_or_name) {
  for (const FailureName& f : kFailureNames)
    if (number_or_name == f.name) return f.key;
  const auto v = parse_integer(number_or_name);
  if (v && *v >= 1 && *v <= 0xFFFFFFFF) return static_cast<std::uint32_t>(*v);
  return std::nullopt;
}

std::string failure_name(std::uint32_t key) {
  for (const FailureName& f : kFailureNames)
    if (f.key == key) return f.name;
  return std::to_string(key);
}

FailureEffect failure_effect(const gauge::FailureRecord* list,
                             const std::set<std::uint32_t>& active_keys) {
  FailureEffect e;
  if (!list || active_keys.empty()) return e;
  for (int i = 0; i < kMaxFailureRecords && list[i].key != 0; ++i) {
    if (!active_keys.count(list[i].key)) continue;
    switch (list[i].action) {
      case kDead:
        e.dead = true;
        break;
      case kHeld:
        e.held = true;
        break;
      case kUnsteady:
        e.unsteady = true;
        break;
      case kUnpowered:
        e.unpowered = true;
        break;
      default:
        break;
    }
  }
  return e;
}

}  // namespace host
