#include "host/live/flightgear_bridge.h"

#include <algorithm>
#include <ostream>
#include <span>

#include "host/live/bench_messages.h"

namespace live::flightgear {
namespace {

constexpr double kStatusIntervalSeconds = 1;

}  // namespace

Bridge::Bridge(LivePanel& live, const Address& address, std::ostream& log)
    : live_(&live), udp_(address), link_(live.panel().host().sim(), log), log_(&log) {
  *log_ << "panel_bench serve: following FlightGear's output on UDP port " << address.port;
  if (address.port_back)
    *log_ << ", sending the panel's inputs to " << address.host << ":" << *address.port_back;
  *log_ << std::endl;
}

void Bridge::before_messages(double now_s) {
  udp_.poll([&](std::string_view packet) { link_.receive(packet, now_s); });
}

void Bridge::after_frame(double now_s) {
  const auto& events = live_->panel().host().events();
  const std::uint64_t sent = live_->panel().host().events_sent();
  // The log holds at most what was sent since it was last cleared.
  const std::size_t unseen =
      static_cast<std::size_t>(std::min<std::uint64_t>(sent - events_seen_, events.size()));
  const std::span<const host::SentEvent> fresh(events.data() + (events.size() - unseen), unseen);
  events_seen_ = sent;
  if (!fresh.empty())
    if (const auto line = link_.events(fresh, now_s))
      if (!udp_.send(*line))
        *log_ << "panel_bench serve: FlightGear: could not send the panel's input" << std::endl;

  // Every tab hears how the link fares, once a second and as soon as it joins.
  if (now_s - status_sent_s_ >= kStatusIntervalSeconds || live_->tabs() > tabs_told_) {
    live_->send_to_all(link_message(link_.receiving(now_s), link_.status(now_s)));
    status_sent_s_ = now_s;
  }
  tabs_told_ = live_->tabs();
}

}  // namespace live::flightgear
