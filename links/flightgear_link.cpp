/*
 * Decodes FlightGear's comma-separated packets into property values for the panel, and turns the
 * panel's events back into an input line. receive checks each packet's form and simulation time,
 * lays any live holds over it and passes it to the panel as commands. events edits the same
 * record_, holds each changed property and returns the line to send. receiving and status report
 * on the shared record_, have_record_ and counts_.
 */
#include "links/flightgear_link.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "host/core/parse.h"
#include "host/core/record_text.h"

namespace links::flightgear {
namespace {

// A warning about dropped packets at most this often.
constexpr double kWarningIntervalSeconds = 5;

// FlightGear may pad a field with blanks.
std::optional<double> field_number(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  const std::optional<double> v = host::finite_number(field);
  if (!v || std::abs(*v) > kMaxFieldMagnitude) return std::nullopt;
  return v;
}

}  // namespace

// A packet holds the simulation time and then kPropertyCount values, so it has kPropertyCount + 1
// comma-separated fields. One trailing newline, or carriage return plus newline, is cut. Any
// unreadable, too large, missing or extra field rejects the whole packet.
std::optional<Packet> decode_packet(std::string_view bytes) {
  if (bytes.size() > kMaxPacketBytes) return std::nullopt;
  if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  Packet packet;
  std::size_t field = 0;
  while (true) {
    const std::size_t comma = bytes.find(',');
    const std::optional<double> v = field_number(bytes.substr(0, comma));
    if (!v || field > kPropertyCount) return std::nullopt;
    if (field == 0)
      packet.sim_time_s = *v;
    else
      packet.values[field - 1] = *v;
    ++field;
    if (comma == std::string_view::npos) break;
    bytes.remove_prefix(comma + 1);
  }
  if (field != kPropertyCount + 1) return std::nullopt;
  return packet;
}

// Callers count the drop before calling, so a suppressed warning still appears in the totals of
// the next one printed.
void Link::warn(const char* what, long long count, double now_s) {
  if (now_s - last_warning_s_ < kWarningIntervalSeconds) return;
  last_warning_s_ = now_s;
  *log_ << "panel_bench serve: FlightGear: dropped a " << what << " packet (" << counts_.malformed
        << " malformed, " << counts_.stale << " stale so far; this one was number " << count
        << " of its kind)" << std::endl;
}

void Link::receive(std::string_view bytes, double now_s) {
  const std::optional<Packet> packet = decode_packet(bytes);
  if (!packet) {
    warn("malformed", ++counts_.malformed, now_s);
    return;
  }
  // A simulation time of exactly 0 is counted as loading and is not shown.
  if (packet->sim_time_s == 0) {
    ++counts_.loading;
    return;
  }
  // If more than kRestartAfterSeconds pass without an accepted packet, an older or equal
  // simulation time is let through, so a restarted simulation is followed again.
  const bool restarted = now_s - last_accepted_s_ > kRestartAfterSeconds;
  if (have_record_ && packet->sim_time_s <= last_sim_time_s_ && !restarted) {
    warn("stale", ++counts_.stale, now_s);
    return;
  }
  ++counts_.accepted;
  last_sim_time_s_ = packet->sim_time_s;
  last_accepted_s_ = now_s;
  if (!have_record_) *log_ << "panel_bench serve: FlightGear: receiving" << std::endl;
  have_record_ = true;
  record_ = packet->values;
  // A property the panel sent keeps the sent value until its hold ends; the first packet at or
  // after until_s takes FlightGear's value and drops the hold.
  for (std::size_t p = 0; p < kPropertyCount; ++p) {
    if (!holds_[p]) continue;
    if (now_s < holds_[p]->until_s)
      record_[p] = holds_[p]->value;
    else
      holds_[p].reset();
  }
  to_panel(host::CommandWriter(run_), record_);

  // Counts packets per whole second. When a packet starts the next second, last_rate_ takes the
  // count of the second before; after a longer gap it becomes 0. For example, 30 packets in second
  // 100 and then one at 101.2 give 30.
  const auto second = static_cast<long long>(std::floor(now_s));
  if (second != rate_second_) {
    last_rate_ = second == rate_second_ + 1 ? rate_count_ : 0;
    rate_second_ = second;
    rate_count_ = 0;
  }
  ++rate_count_;
}

std::optional<std::string> Link::events(std::span<const host::SentEvent> events, double now_s) {
  const Values before = record_;
  bool changed = false;
  for (const host::SentEvent& e : events) {
    if (!event_to_record(e.id, *sim_, record_)) {
      if (unknown_events_logged_.insert(e.id).second)
        *log_ << "panel_bench serve: FlightGear has no property for event "
              << host::record_text::event_hex(e.id) << "; it acts on the panel only" << std::endl;
      continue;
    }
    changed = true;
  }
  if (!changed) return std::nullopt;
  if (!have_record_) {
    // An input line sets every input property: without FlightGear's values
    // it would set them all to 0.
    record_ = before;
    *log_ << "panel_bench serve: FlightGear: no data yet; the event acts on the panel only"
          << std::endl;
    return std::nullopt;
  }
  // Holds are set only for properties the events changed, each lasting until now_s + kHoldSeconds.
  for (std::size_t p = 0; p < kPropertyCount; ++p)
    if (record_[p] != before[p]) holds_[p] = Hold{record_[p], now_s + kHoldSeconds};
  ++counts_.sent;
  return input_line(record_);
}

bool Link::receiving(double now_s) const {
  return have_record_ && now_s - last_accepted_s_ <= kStoppedAfterSeconds;
}

std::string Link::status(double now_s) const {
  char text[160];
  if (!have_record_)
    std::snprintf(text, sizeof text, "FlightGear: waiting for data");
  else if (receiving(now_s))
    std::snprintf(text, sizeof text, "FlightGear: %lld packets/s, simulation time %.0f s",
                  last_rate_, last_sim_time_s_);
  else
    std::snprintf(text, sizeof text,
                  "FlightGear: no data for %.0f s; the gauges hold their last values",
                  now_s - last_accepted_s_);
  // Only malformed and stale packets are reported as dropped; loading packets are not.
  const long long dropped = counts_.malformed + counts_.stale;
  if (dropped == 0) return text;
  return std::string(text) + "; " + std::to_string(dropped) + " bad packets dropped";
}

}  // namespace links::flightgear
