// A host bench with the built modules, for tests that go through the records
// as the simulator's panel system does.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/core/host_log.h"

namespace test_support {

class HostTest : public ::testing::Test {
 protected:
  host::Host host;
  // What the host did: its service calls and events, cleared at will.
  host::HostLog host_log{host};

  host::GaugeInstance& place(const std::string& module, const std::string& gauge) {
    return host.place_gauge(module, gauge);
  }

  // The service calls made since the logs were last cleared, as "name(arg)" texts.
  std::vector<std::string> call_texts() const {
    std::vector<std::string> out;
    for (const host::ServiceCall& c : host_log.calls())
      out.push_back(c.service + "(" + std::to_string(c.arg0) + ")");
    return out;
  }

  std::vector<std::uint32_t> event_ids() const {
    std::vector<std::uint32_t> out;
    for (const host::SentEvent& e : host_log.events()) out.push_back(e.id);
    return out;
  }

  // A click at a gauge point that sends one event and then shows a frame.
  struct ClickToFrame {
    int x, y;
    std::uint32_t event;
    double frame;
  };

  // Clicks each point in turn: each must send exactly its event, after which
  // the element at `element_index` shows its frame.
  void expect_clicks_select_frames(host::GaugeInstance& g, std::size_t element_index,
                                   const std::vector<ClickToFrame>& clicks) {
    for (const ClickToFrame& c : clicks) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      host_log.clear();
      EXPECT_TRUE(host.click(g, c.x, c.y).hit);
      EXPECT_EQ(event_ids(), (std::vector<std::uint32_t>{c.event}));
      host.update(g);
      EXPECT_EQ(g.element(element_index).value, c.frame);
    }
  }
};

}  // namespace test_support
