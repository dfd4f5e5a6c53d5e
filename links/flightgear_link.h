// The panel's side of a FlightGear link, without its sockets: packets from
// FlightGear become the simulator variables the gauges read, and the events
// the gauges send become input lines for FlightGear. The live panel's server
// carries these over UDP (flightgear_udp.h); tests drive it directly.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "host/core/host.h"
#include "links/flightgear_table.h"

namespace links::flightgear {

// A packet longer than this is no packet of ours.
inline constexpr std::size_t kMaxPacketBytes = 4096;
// No reading of ours comes near this (feet, rpm, seconds of the day, kHz);
// a field beyond it would overflow the conversions to the panel's units.
inline constexpr double kMaxFieldMagnitude = 1e9;
// A property the panel just changed keeps the panel's value this long, until
// FlightGear's output has caught up with the change.
inline constexpr double kHoldSeconds = 0.5;
// Without an accepted packet for this long the stream counts as stopped.
inline constexpr double kStoppedAfterSeconds = 1.0;
// A simulation time that goes back after this long a pause is a new start
// of FlightGear, not a late packet.
inline constexpr double kRestartAfterSeconds = 2.0;

// A packet decoded: the simulation time and every output property.
struct Packet {
  double sim_time_s = 0;
  Values values{};
};
// Decodes one text line of the output protocol; nothing for a line that is
// not one (wrong field count, a field that is no finite number or beyond
// kMaxFieldMagnitude, too long).
std::optional<Packet> decode_packet(std::string_view bytes);

struct LinkCounts {
  long long accepted = 0;
  long long loading = 0;  // simulation time 0: FlightGear still loading
  long long malformed = 0;
  long long stale = 0;  // simulation time not after the last accepted
  long long sent = 0;   // input lines sent back
};

class Link {
 public:
  // What FlightGear sends becomes commands given to `run` (the panel's);
  // `sim` is read for what the panel's events change.
  Link(const host::Simulator& sim, host::RunCommand run, std::ostream& log)
      : sim_(&sim), run_(std::move(run)), log_(&log) {}

  // One datagram from FlightGear, received at `now_s` (a steady clock).
  void receive(std::string_view bytes, double now_s);
  // The events that reached the simulator since the last call, already
  // carried out locally: the input line that tells FlightGear, if any of
  // them has a property.
  std::optional<std::string> events(std::span<const host::SentEvent> events, double now_s);

  const LinkCounts& counts() const { return counts_; }
  bool receiving(double now_s) const;
  // A line for the page: the stream's state and rate, or since when it stopped.
  std::string status(double now_s) const;
  const Values& record() const { return record_; }

 private:
  void warn(const char* what, long long count, double now_s);

  const host::Simulator* sim_;
  host::RunCommand run_;
  std::ostream* log_;
  LinkCounts counts_;
  Values record_{};  // FlightGear's last values, with the panel's changes
  bool have_record_ = false;
  double last_sim_time_s_ = 0;
  double last_accepted_s_ = 0;
  double last_warning_s_ = -1e9;
  struct Hold {
    double value = 0;
    double until_s = 0;
  };
  std::optional<Hold> holds_[kPropertyCount];
  std::set<std::uint32_t> unknown_events_logged_;
  // Packets in the last whole second, for the rate shown on the page.
  long long rate_second_ = -1;
  long long rate_count_ = 0;
  long long last_rate_ = 0;
};

}  // namespace links::flightgear
