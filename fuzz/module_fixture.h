// What the module and mouse targets share: every gauge module of the build,
// loaded once and kept loaded, with its writable data put back as it was right
// after loading before every input, so that a finding reproduces from its one
// input file; and the hostile values and checks those targets apply.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/core/host.h"

namespace fuzz {

struct GaugeRef {
  std::string module_path;
  std::string gauge;
};

class ModuleFixture {
 public:
  // Loads the modules on first use. Aborts if there are none: a target
  // without modules would report success and test nothing.
  static ModuleFixture& instance();
  // Every gauge of every module (both builds of the flight instruments).
  const std::vector<GaugeRef>& gauges() const { return gauges_; }
  // The host that keeps every module loaded through its own loader, for the
  // targets that place gauges; the modules' bitmaps stay cached with it.
  host::Host& host() { return host_; }
  host::LoadedModule& module(const std::string& path) { return *modules_.at(path); }
  // Every module's writable data as before the host loaded it, for a target
  // that loads modules through a host of its own.
  void restore_unloaded() const { restore(unloaded_); }
  // Every module's writable data as right after the fixture's host loaded it.
  void restore_loaded() const { restore(loaded_); }

 private:
  struct Region {
    unsigned char* address;
    std::vector<unsigned char> saved;
  };
  using Snapshot = std::vector<Region>;
  ModuleFixture();
  static Snapshot data_of(const std::string& path);
  static void restore(const Snapshot& snapshot);

  host::Host host_;
  std::vector<std::string> paths_;
  std::map<std::string, host::LoadedModule*> modules_;
  std::vector<GaugeRef> gauges_;
  Snapshot unloaded_, loaded_;
};

// One input's gauges: the fixture's host and modules as right after loading,
// then gauges placed as the input picks them; removed again (kill callbacks)
// when the input ends, so that nothing carries over to the next input.
class GaugeSession {
 public:
  GaugeSession(FuzzedDataProvider& in, int max_gauges);
  ~GaugeSession();
  GaugeSession(const GaugeSession&) = delete;
  GaugeSession& operator=(const GaugeSession&) = delete;
  host::Host& host() { return host_; }
  host::GaugeInstance& pick_gauge(FuzzedDataProvider& in);
  // Places one more gauge picked by the input (removing one first when at
  // `max_gauges`).
  void place(FuzzedDataProvider& in);
  // Simulator variables the placed gauges read, for values aimed at them.
  std::uint32_t pick_token(FuzzedDataProvider& in);

 private:
  void collect_tokens();

  // Variables the modules looked up themselves during the input.
  struct LookedUp : host::HostListener {
    void on_variable_lookup(std::uint32_t token) override {
      if (token) tokens.push_back(token);
    }
    std::vector<std::uint32_t> tokens;
  };

  host::Host& host_;
  int max_gauges_;
  std::vector<std::uint32_t> tokens_;
  LookedUp looked_up_;
};

// A double a simulator may never send but a module must survive: NaN,
// infinities, denormals, huge values, values at integer limits, or any bits.
double hostile_double(FuzzedDataProvider& in);
// A pointer coordinate: mostly near the gauges, sometimes anything.
int hostile_coordinate(FuzzedDataProvider& in);
// Aborts unless every string element's text is terminated within its
// maximum number of characters.
void check_strings(host::Host& host);

}  // namespace fuzz
