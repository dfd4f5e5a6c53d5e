// Edit mode of the live panel: edits from the page change the arrangement.
// An edit that only moves or resizes gauges or sets window keys that place
// nothing is taken by the running panel in place, and the windows it changed
// are drawn anew; any other edit places the panel again from the arrangement
// (gauges keep running from the simulator's variables) and every tab is sent
// the new panel. Once per frame, after the frame's edits, the panel check
// runs once and every tab is sent the arrangement: the gauges' places, the
// findings of the check and the palette of gauges it may add (a tab sent a
// new panel asks for it too, "edit state"). The page's mouse areas (its
// cursors and help texts) follow gauges moved in place when the tabs are next
// sent the panel: at a save, or at an edit that places the panel again; not
// during the edits, which would take the page's windows from under a drag.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/arrangement.h"
#include "host/panel/panel.h"
#include "host/panel/panel_check.h"
#include "live/live_panel.h"

namespace editor {

using live::LivePanel;
using live::TabId;

class PanelEditor : public live::Editor {
 public:
  // `panel` was placed from `arrangement.current()`; `live` draws it, and
  // has this editor as its editor until the editor goes.
  PanelEditor(host::Host& host, LivePanel& live, std::unique_ptr<host::Panel> panel,
              Arrangement arrangement);
  ~PanelEditor() override;
  PanelEditor(const PanelEditor&) = delete;
  PanelEditor& operator=(const PanelEditor&) = delete;

  // Handles an "edit ..." message of a tab; the error of a refused one.
  std::optional<std::string> receive(TabId tab, std::string_view bytes) override;
  // At a frame's start, the frame's edits done: the check, and the
  // arrangement for the tabs.
  void poll(double now_s, const host::RunCommand& run) override;
  // The arrangement message that tabs are sent after the edits of a frame.
  std::string arrangement_message() const;
  const Arrangement& arrangement() const { return arrangement_; }
  // How many times the panel check ran.
  long long checks() const { return checker_.checks(); }

 private:
  // Carries an applied edit over to the running panel: in place, or by
  // placing it again.
  void follow_arrangement();
  void place_again();

  host::Host* host_;
  LivePanel* live_;
  std::unique_ptr<host::Panel> panel_;
  Arrangement arrangement_;
  host::PanelChecker checker_;
  std::vector<host::GaugeName> palette_;
  std::vector<unsigned> palette_widths_mm_;
  std::vector<host::CheckFinding> findings_;
  bool check_due_ = false;
  bool placed_again_ = false;  // since the last check: the tabs ask for the arrangement
  // Edits taken in place since the tabs were last sent the panel.
  bool areas_stale_ = false;
};

}  // namespace editor
