// The panel's arrangement while it is edited: the configuration as saved, the
// one being edited, and the edits to undo and redo until the page is closed.
// A refused edit changes nothing.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/live/edit_protocol.h"
#include "host/panel/panel_config.h"

namespace live {

// One log line per leftover of an unfinished save of `path` that was removed.
void log_leftovers_removed(std::ostream& log, const std::string& path,
                           const std::vector<std::string>& names);

class Arrangement {
 public:
  // `loaded` as read from `path` (load_panel_config), where Save writes.
  Arrangement(host::PanelConfig loaded, std::string path);

  const host::PanelConfig& current() const { return current_; }
  const std::string& path() const { return path_; }
  bool unsaved() const { return unsaved_; }
  // What edits the current arrangement accepts, with the gauges that may be added.
  EditRules rules(std::vector<host::GaugeName> gauges) const;

  // Where a save notes what it tidied up (leftovers of saves that did not
  // finish); none: nowhere.
  void set_log(std::ostream& log) { log_ = &log; }

  // Applies an edit (undo, redo and save included); the error, with nothing
  // changed, when it cannot be done.
  std::optional<std::string> apply(const EditMessage& edit);

 private:
  std::optional<std::string> change(const EditMessage& edit, host::PanelConfig& config) const;
  std::optional<std::string> save();

  host::PanelConfig saved_;  // what the file holds, with its lines
  host::PanelConfig current_;
  std::string path_;
  std::ostream* log_ = nullptr;
  std::vector<std::vector<host::WindowConfig>> undo_, redo_;
  bool unsaved_ = false;
};

}  // namespace live
