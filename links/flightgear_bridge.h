// The live panel as the cockpit panel of FlightGear: a source and a sink of
// the live panel's frames, registered with it while the bridge lives. At a
// frame's start it gives the panel FlightGear's packets as commands; after
// the frame it sends the panel's events back as property changes, and tells
// the page how the link fares.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <vector>

#include "links/flightgear_link.h"
#include "links/flightgear_udp.h"
#include "live/live_panel.h"

namespace links::flightgear {

// Hears the panel's events as the host sends them, and passes them on to
// FlightGear after each frame.
class Bridge : public host::HostListener, public host::Source, public host::Sink {
 public:
  Bridge(live::LivePanel& live, const Address& address, std::ostream& log);
  ~Bridge() override;
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // `wake` is called, from another thread, when FlightGear's packets come.
  void wake_with(std::function<void()> wake) override { udp_.on_arrival(std::move(wake)); }
  void poll(double now_s, const host::RunCommand& run) override;
  void after_frame(double now_s, const host::FrameResult& frame) override;

  void on_event(const host::SentEvent& event) override { unsent_.push_back(event); }

 private:
  live::LivePanel* live_;
  UdpLink udp_;
  Link link_;
  std::ostream* log_;
  host::Host* host_;
  std::vector<host::SentEvent> unsent_;  // since the last frame
  double status_sent_s_ = -1e9;
  std::size_t tabs_told_ = 0;
};

}  // namespace links::flightgear
