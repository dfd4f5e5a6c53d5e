#include "links/flightgear_bridge.h"

#include <ostream>

#include "live/bench_messages.h"

namespace links::flightgear {
namespace {

constexpr double kStatusIntervalSeconds = 1;

}  // namespace

Bridge::Bridge(live::LivePanel& live, const Address& address, std::ostream& log)
    : live_(&live),
      udp_(address),
      // The link gives its commands to the panel's run, as a poll's `run` does.
      link_(
          live.panel().host().sim(), [this](const host::PanelCommand& c) { live_->panel().run(c); },
          log),
      log_(&log),
      host_(&live.panel().host()) {
  host_->subscribe(*this);
  live_->add_source(*this);
  live_->add_sink(*this);
  *log_ << "panel_bench serve: following FlightGear's output on UDP port " << address.port;
  if (address.port_back)
    *log_ << ", sending the panel's inputs to " << address.host << ":" << *address.port_back;
  *log_ << std::endl;
}

Bridge::~Bridge() {
  live_->remove_sink(*this);
  live_->remove_source(*this);
  host_->unsubscribe(*this);
}

void Bridge::poll(double now_s, const host::RunCommand&) {
  udp_.poll([&](std::string_view packet) { link_.receive(packet, now_s); });
}

void Bridge::after_frame(double now_s, const host::FrameResult&) {
  if (!unsent_.empty()) {
    const auto line = link_.events(unsent_, now_s);
    unsent_.clear();
    if (line && !udp_.send(*line))
      *log_ << "panel_bench serve: FlightGear: could not send the panel's input" << std::endl;
  }

  // Every tab hears how the link fares, once a second and as soon as it joins.
  if (now_s - status_sent_s_ >= kStatusIntervalSeconds || live_->tabs() > tabs_told_) {
    live_->send_to_all(live::link_message(link_.receiving(now_s), link_.status(now_s)));
    status_sent_s_ = now_s;
  }
  tabs_told_ = live_->tabs();
}

}  // namespace links::flightgear
