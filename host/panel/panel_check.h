// What a panel configuration gets wrong, for `panel_bench check`:
//   problems: modules or gauges that cannot be found, gauges reaching outside
//     their window, gauges whose mouse areas cover mouse areas of a gauge
//     below them in the same window, window idents that a gauge opens or
//     toggles but no window declares, windows that nothing can show
//     (no gauge opens them, hidden at start, kept out of the window menu),
//     background bitmaps that cannot be read, windows that give an ident an
//     earlier window gave (both lines named: only the first answers gauges);
//   notes: idents that gauges only close and no window declares, windows that
//     only the window menu shows, windows whose ident is a word (which no
//     gauge can name), and the keys and sections the bench ignored.
// The idents a gauge uses are found by clicking each of its mouse areas once
// in a scratch host and recording the window services it calls.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/panel/panel_config.h"

namespace host {

struct CheckFinding {
  bool problem = true;  // false: a note
  int line = 0;         // of the configuration; 0 for the whole file
  std::string text;
};

// Findings in line order. Modules are loaded in a host of the check's own,
// from the places a panel loads them (gauges_dir for the gauges folder).
std::vector<CheckFinding> check_panel(const PanelConfig& config, const std::string& gauges_dir);

// Checks one panel again and again as it is edited: what does not depend on
// where gauges are placed (modules, bitmaps, the windows each gauge's areas
// open) is learnt once, so that a check after a move costs little.
class PanelChecker {
 public:
  explicit PanelChecker(std::string gauges_dir);
  ~PanelChecker();
  PanelChecker(const PanelChecker&) = delete;
  PanelChecker& operator=(const PanelChecker&) = delete;

  std::vector<CheckFinding> check(const PanelConfig& config);
  // How many checks ran.
  long long checks() const { return checks_; }

  struct Known;

 private:
  std::string gauges_dir_;
  std::unique_ptr<Known> known_;
  long long checks_ = 0;
};

// check PANEL.cfg: prints one line per finding and a summary; 0 when there is
// no problem, 1 otherwise.
int check_panel_command(Host& host, const std::vector<std::string>& args, std::ostream& out);

}  // namespace host
