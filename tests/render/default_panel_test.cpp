// The panels shipped with the bench place every gauge of every module build
// and a window for every ident that a gauge opens, closes or toggles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/panel/panel.h"

namespace {

// Collects the formatted name of every gauge placement in every window; in a set, a gauge placed
// in several windows appears once, and lookups use the same formatted text the test builds.
std::set<std::string> placed_gauges(const host::PanelConfig& config) {
  std::set<std::string> out;
  for (const host::WindowConfig& w : config.windows)
    for (const host::GaugePlacement& g : w.gauges) out.insert(host::format_gauge_name(g.name));
  return out;
}

TEST(DefaultPanel, PlacesEveryGaugeOfEveryModuleAndDrawsTheMainWindow) {
  // Both named configs go through the same checks; of the idents checked, only "default" has 1009.
  for (const char* name : {"default", "no-tach"}) {
    SCOPED_TRACE(name);
    // A new Host for each config, so the modules loaded and checked belong to that panel alone.
    host::Host host;
    host::Panel panel(host, host::panel_config_named(name));
    const std::set<std::string> placed = placed_gauges(panel.config());
    // Walks every gauge of every module the panel loaded, so any gauge that no window places fails
    // here.
    for (auto& module : host.modules())
      for (const gauge::GaugeHeader* g : module->gauges())
        EXPECT_TRUE(placed.count(host::format_gauge_name({module->name(), g->name})))
            << module->name() << "!" << g->name;
    const std::set<std::string> modules = {
        "RadioStack",     "FlightInstruments", "FlightInstrumentsVfr", "NavInstruments",
        "EngineSwitches", "SystemsPanel",      "PanelViews",           "PanelLeft"};
    std::set<std::string> loaded;
    for (auto& module : host.modules()) loaded.insert(module->name());
    // The comparison is exact, so an extra module fails as surely as a missing one.
    EXPECT_EQ(loaded, modules);

    std::set<std::uint32_t> idents = {0,    10,   20,   25,   30,   40,   45,   50,
                                      55,   65,   85,   200,  225,  1001, 1003, 1004,
                                      1005, 1006, 1007, 1008, 1010, 1012};
    if (std::string(name) == "default") idents.insert(1009);
    std::set<std::uint32_t> declared;
    for (const host::WindowConfig& w : panel.config().windows) declared.insert(w.ident);
    // Both sides are sets, so every listed ident must appear as some window's ident, and no window
    // may declare any other.
    EXPECT_EQ(declared, idents);
    EXPECT_EQ(panel.config().main_window().ident, 0u);

    // The main window is drawn here; the render commands draw them all.
    panel.frame({.scope = host::FrameScope::kEveryWindow});
    const host::WindowConfig& main = panel.config().main_window();
    const render::Image img = panel.render_window(main.ident);
    // The rendered image must have exactly the main window's configured size.
    EXPECT_EQ(img.width(), main.width);
    EXPECT_EQ(img.height(), main.height);
  }
}

}  // namespace
