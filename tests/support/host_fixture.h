// A host bench with the built modules, for tests that go through the records
// as the simulator's panel system does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/bench.h"

namespace test_support {

class HostTest : public ::testing::Test {
 protected:
  bench::Host host;

  bench::GaugeInstance& place(const std::string& module, const std::string& gauge) {
    return host.place_gauge(module, gauge);
  }

  // The service calls made since the logs were last cleared, as "name(arg)" texts.
  std::vector<std::string> call_texts() const {
    std::vector<std::string> out;
    for (const bench::ServiceCall& c : host.calls())
      out.push_back(c.service + "(" + std::to_string(c.arg0) + ")");
    return out;
  }

  std::vector<std::uint32_t> event_ids() const {
    std::vector<std::uint32_t> out;
    for (const bench::SentEvent& e : host.events()) out.push_back(e.id);
    return out;
  }
};

}  // namespace test_support
