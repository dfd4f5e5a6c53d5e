// The panel's arrangement while it is edited: the configuration as saved, the
// one being edited, and the edits to undo and redo until the page is closed.
// A refused edit changes nothing. Each edit is kept as what it changed (a
// gauge's placement, a window's keys, a gauge or window added or removed),
// never as a copy of the panel, and only the last kMaxUndoEdits of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/edit_protocol.h"
#include "host/panel/panel_config.h"

namespace editor {

inline constexpr std::size_t kMaxUndoEdits = 1000;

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
  // Takes back the last edit, undo or redo that apply() carried out, as if it
  // had never come (the panel could not be placed from it).
  void revert_last();

  std::size_t undo_count() const { return undo_.size(); }
  std::size_t redo_count() const { return redo_.size(); }

 private:
  // What an edit changed, both ways.
  struct Change {
    enum class Kind { kPlacement, kGaugeAdded, kGaugeRemoved, kWindowKeys, kWindowAdded };
    Kind kind = Kind::kPlacement;
    host::WindowKey ident = 0;
    std::size_t gauge = 0;
    host::GaugePlacement gauge_before, gauge_after;
    host::WindowConfig keys_before, keys_after;  // without gauges
  };
  // The last apply() that changed something, for revert_last().
  struct Last {
    enum class Kind { kNone, kEdit, kUndo, kRedo } kind = Kind::kNone;
    bool unsaved = false;
    std::deque<Change> redo = {};       // an edit: the redo history it cleared
    std::optional<Change> forgot = {};  // an edit: the oldest edit it pushed out
  };

  // The change an edit makes, or its error; nothing is changed yet.
  std::optional<std::string> change(const EditMessage& edit, Change& out) const;
  void carry_out(const Change& c, bool forward);
  std::optional<std::string> save();

  host::PanelConfig saved_;  // what the file holds, with its lines
  host::PanelConfig current_;
  std::string path_;
  std::ostream* log_ = nullptr;
  std::deque<Change> undo_, redo_;
  Last last_;
  bool unsaved_ = false;
};

}  // namespace editor
