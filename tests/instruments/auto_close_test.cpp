// AutoClose through the host: window 25 closes on the pre-update service
// code while token 356 reads exactly 345218.0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "instrument_builds.h"

namespace {

using instrument_tests::InstrumentTest;

class AutoClose : public InstrumentTest {};

TEST_F(AutoClose, ClosesWindow25AtEveryUpdateWhileTheValueIsExactly345218) {
  host::GaugeInstance& g = place("FlightInstrumentsVfr", "AutoClose");
  // Window 25 starts shown, so a close can be seen.
  host.windows().declare(25, true);
  host.sim().set(356, 345218.0);
  // Cleared after placing, so only the two updates' calls are compared.
  host_log.clear();
  host.update(g);
  host.update(g);
  // Each update looks 356 up once and, on the exact value, closes window 25 again.
  EXPECT_EQ(call_texts(),
            (std::vector<std::string>{"lookup_var(356)", "panel_window_close_ident(25)",
                                      "lookup_var(356)", "panel_window_close_ident(25)"}));
  EXPECT_FALSE(host.windows().is_shown(25));
}

TEST_F(AutoClose, NothingNearTheValueCloses) {
  host::GaugeInstance& g = place("FlightInstrumentsVfr", "AutoClose");
  host.windows().declare(25, true);
  // The neighbours one step either side show that the comparison is exact. Each update still looks
  // the variable up once.
  for (double v : {345218.5, 345217.0, std::nextafter(345218.0, 0.0), std::nextafter(345218.0, 1e9),
                   -345218.0, 0.0, std::nan("")}) {
    host.sim().set(356, v);
    host_log.clear();
    host.update(g);
    EXPECT_EQ(call_texts(), std::vector<std::string>{"lookup_var(356)"}) << v;
  }
  EXPECT_TRUE(host.windows().is_shown(25));
}

TEST_F(AutoClose, OtherServiceCodesDoNotLookTheVariableUp) {
  // Set before placing, so a lookup during placement, drawing or removal would close the window.
  host.sim().set(356, 345218.0);
  host.windows().declare(25, true);
  host::GaugeInstance& g = place("FlightInstrumentsVfr", "AutoClose");  // codes 2, 3, 4, 5
  host.draw_step(g);                                                     // 10, 11
  gauge::GaugeHeader* header = const_cast<gauge::GaugeHeader*>(g.header());
  // Calls the callback directly with other codes, including negative and very large ones.
  for (std::int32_t code : {2, 7, 0, -6, 0x10006, 0x7FFFFFFF}) header->callback(header, code, 6);
  host.remove_gauge(g);  // 12, 13
  EXPECT_TRUE(host_log.calls().empty());
  EXPECT_TRUE(host.windows().is_shown(25));
}

}  // namespace
