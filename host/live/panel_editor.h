// Edit mode of the live panel: edits from the page change the arrangement,
// the panel is placed again from it (gauges keep running from the
// simulator's variables), every tab is sent the new panel, and each asks for
// the arrangement ("edit state"): the gauges' places, the findings of the
// panel check and the palette of gauges it may add.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/live/editor.h"
#include "host/live/live_panel.h"
#include "host/panel/panel.h"
#include "host/panel/panel_check.h"

namespace live {

class PanelEditor {
 public:
  // `panel` was placed from `arrangement.current()`; `live` draws it.
  PanelEditor(host::Host& host, LivePanel& live, std::unique_ptr<host::Panel> panel,
              Arrangement arrangement);

  // Handles an "edit ..." message of a tab; the error of a refused one.
  std::optional<std::string> receive(TabId tab, std::string_view bytes);
  // The arrangement message that tabs are sent after each edit.
  std::string arrangement_message() const;
  const Arrangement& arrangement() const { return arrangement_; }

 private:
  void place_again();

  host::Host* host_;
  LivePanel* live_;
  std::unique_ptr<host::Panel> panel_;
  Arrangement arrangement_;
  std::vector<host::GaugeName> palette_;
  std::vector<unsigned> palette_widths_mm_;
  std::vector<host::CheckFinding> findings_;
};

}  // namespace live
