// Which placed gauges draw something different since the last look, from
// what their drawing is recorded from: a gauge's element values, texts and
// needle angles after its update, and, under the conditions it is drawn in,
// what the active failures do to its elements and the tick count for an
// element that a failure makes unsteady (it shakes with each tick, its
// values or not). The light is not looked at: another light redraws whole
// windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/draw_elements.h"

namespace host {

class GaugeChanges {
 public:
  // Whether what a gauge (an index into the panel's gauges, of `count`)
  // draws under `seen` differs from the last look at it; a gauge seen for
  // the first time counts as changed.
  bool check(std::size_t gauge, std::size_t count, GaugeInstance& instance,
             const host::Conditions& seen);

 private:
  struct Drawn {
    std::vector<std::uint64_t> numbers;
    std::string texts;
    bool known = false;
  };
  std::vector<Drawn> last_;
  Drawn scratch_;
};

}  // namespace host
