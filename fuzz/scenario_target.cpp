// The scenario language, line by line against the build's modules: every line
// runs or fails with one line naming the source and line, and the run goes on
// after a failing line as far as it can. An input whose first line is "panel"
// runs with a small panel placed, as the live panel and `render` run
// scenarios, so that its window commands (click-window, press-window, select,
// light) are taken too: two windows, the second hidden until a line shows it,
// scaled and overlapping gauges, and no background bitmaps, which would cost
// more than the rest of an input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/module_fixture.h"
#include "host/panel/panel.h"
#include "host/panel/panel_config.h"
#include "host/panel/scenario.h"

namespace {

constexpr int kMaxLines = 64;

// Modules come only from the build's gauges folder: a line that names another
// folder or file could load any shared object on the machine.
bool names_a_file(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start != std::string_view::npos && line.substr(start).starts_with("gauges")) return true;
  return line.find_first_of("/\\") != std::string_view::npos;
}

constexpr std::string_view kPanel = R"([Window Titles]
Window00=Main
Window01=Radios
[Window00]
size_mm=420,300
background_color=58,62,66
visible=1
ident=0
gauge00=FlightInstruments!Altimetro, 10, 10, 150
gauge01=EngineSwitches!Toggle10, 170, 10, 90, 36
gauge02=SystemsPanel!Switch, 170, 60, 240
gauge03=EngineSwitches!start, 200, 40, 100
gauge04=NavInstruments!Vor12, 10, 170, 120
[Window01]
size_mm=310,200
visible=0
ident=1012
gauge00=RadioStack!radioMain, 5, 5, 300
gauge01=RadioStack!RadioComSW, 10, 150, 40
)";

const host::PanelConfig& small_panel() {
  static const host::PanelConfig config = host::parse_panel_config_text(kPanel, "fuzz panel");
  return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::ModuleFixture& modules = fuzz::ModuleFixture::instance();
  modules.restore_unloaded();
  host::Host h;
  const std::string& first = modules.gauges().front().module_path;
  h.gauges_dir = first.substr(0, first.find_last_of('/'));
  std::size_t start = 0;
  std::unique_ptr<host::Panel> panel;
  if (text.substr(0, text.find('\n')) == "panel") {
    panel = std::make_unique<host::Panel>(h, small_panel());
    start = std::min(text.size(), std::size_t{6});
  }
  std::ostringstream out;
  std::unique_ptr<host::Scenario> own_scenario = panel
                                                     ? std::make_unique<host::Scenario>(*panel, out)
                                                     : std::make_unique<host::Scenario>(h, out);
  host::Scenario& scenario = *own_scenario;
  for (int n = panel ? 2 : 1; n <= kMaxLines && start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (names_a_file(line)) continue;
    try {
      scenario.run_line(std::string(line), "fuzz.txt", n);
    } catch (const host::HostError& e) {
      const std::string_view msg = e.what();
      const std::string where = "fuzz.txt:" + std::to_string(n) + ": ";
      if (!msg.starts_with(where) || msg.size() == where.size() ||
          msg.find('\n') != std::string_view::npos) {
        std::fprintf(stderr, "not a one-line error naming the line: %s\n", e.what());
        std::abort();
      }
    }
    fuzz::check_strings(h);
  }
  scenario.report();
  return 0;
}
