// The four instrument module builds, loaded through the host bench. Both
// FlightInstruments builds carry the same file name; the one without
// tachometer lives in its own folder and is loaded by path.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace instrument_tests {

// printf-style text for record descriptions.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

struct Build {
  const char* label;
  const char* module;  // module name, or path for the build without tachometer
};

inline const Build kFullBuild{"FlightInstruments", "FlightInstruments"};
inline const Build kNoTachBuild{"FlightInstruments without tachometer", "no-tach"};
inline const Build kVfrBuild{"FlightInstrumentsVfr", "FlightInstrumentsVfr"};
inline const Build kNavBuild{"NavInstruments", "NavInstruments"};
inline const Build kAllBuilds[] = {kFullBuild, kNoTachBuild, kVfrBuild, kNavBuild};

class InstrumentTest : public test_support::HostTest {
 protected:
  host::LoadedModule& load(const Build& build) {
    if (std::string(build.module) == "no-tach")
      return host.load_module(std::string("gauges-no-tach/") +
                              host::module_file_name("FlightInstruments"));
    return host.load_module(build.module);
  }

  // The builds that list a gauge, each loaded alone (two builds share a file name).
  template <typename Fn>
  void for_each_build_with(const std::string& gauge_name, Fn&& fn) {
    for (const Build& build : kAllBuilds) {
      host::LoadedModule& m = load(build);
      if (m.find_gauge(gauge_name)) {
        SCOPED_TRACE(build.label);
        host_log.clear();
        fn(host.place_gauge(m, gauge_name));
      }
      host.unload_module(m);
    }
  }

  // Sets a variable, updates the gauge as the host does and returns the element's value.
  double shown(host::GaugeInstance& g, std::size_t element, std::uint32_t token, double value) {
    host.sim().set(token, value);
    host.update(g);
    return g.element(element).value;
  }
};

}  // namespace instrument_tests
