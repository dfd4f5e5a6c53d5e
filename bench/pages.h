// Pages that keep up, as the benchmarks stand them in: every picture a frame
// sends is taken at once.
#pragma once

#include <cstddef>
#include <string>

#include "live/bench_messages.h"
#include "live/live_panel.h"

namespace bench {

// Takes what the last frame sent to every tab, each picture taken at `now_s`;
// the bytes sent.
inline std::size_t take_everything_sent(live::LivePanel& live, double now_s) {
  std::size_t bytes = 0;
  for (const live::Outgoing& o : live.take_outgoing()) {
    bytes += o.bytes().size();
    if (!o.binary) continue;
    live.receive(o.tab, "took " + std::to_string(live::picture_serial(o.bytes())), now_s);
  }
  return bytes;
}

}  // namespace bench
