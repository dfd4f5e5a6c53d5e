// The live panel as the cockpit panel of FlightGear: each frame takes
// FlightGear's packets into the simulator variables, sends the panel's
// events back as property changes, and tells the page how the link fares.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "host/flight/flightgear_link.h"
#include "host/flight/flightgear_udp.h"
#include "host/live/live_panel.h"

namespace live::flightgear {

class Bridge {
 public:
  Bridge(LivePanel& live, const Address& address, std::ostream& log);

  void before_messages(double now_s);
  void after_frame(double now_s);

 private:
  LivePanel* live_;
  UdpLink udp_;
  Link link_;
  std::ostream* log_;
  std::uint64_t events_seen_ = 0;  // by the host's count of events ever sent
  double status_sent_s_ = -1e9;
  std::size_t tabs_told_ = 0;
};

}  // namespace live::flightgear
