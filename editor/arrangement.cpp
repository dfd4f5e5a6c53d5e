/*
 * Keeps the panel configuration being edited alongside the one last loaded or saved. Each edit
 * message becomes a Change that records both sides, so it can be carried out forwards or
 * backwards. apply passes new changes through change() and carry_out() onto an undo deque capped
 * at kMaxUndoEdits, and moves changes between the undo and redo stacks. It also records in last_
 * enough for revert_last to take back that one call. save writes text built from both
 * configurations, rereads it and makes the result the new saved and current state, then clears the
 * file lines that undo and redo remember.
 */
#include "editor/arrangement.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/core/host.h"
#include "host/panel/panel_cfg_writer.h"

namespace editor {
namespace {

// Keys of a window, without its gauges.
host::WindowConfig keys_of(const host::WindowConfig& w) {
  // A copy with the gauge list emptied, so a window-keys Change carries no gauges; carry_out keeps
  // the window's own gauges in place anyway.
  host::WindowConfig keys = w;
  keys.gauges = {};
  return keys;
}

}  // namespace

void log_leftovers_removed(std::ostream& log, const std::string& path,
                           const std::vector<std::string>& names) {
  // Logs one line per name; an empty list logs nothing.
  for (const std::string& name : names)
    log << "panel_bench serve: removed " << name << " beside " << path
        << ", left by a save that did not finish" << std::endl;
}

// path_ is the file that save() writes to.
Arrangement::Arrangement(host::PanelConfig loaded, std::string path)
    : saved_(loaded), current_(std::move(loaded)), path_(std::move(path)) {}

// Describes the current windows by key, size and gauge count, together with the given gauge names
// and the window size limit.
EditRules Arrangement::rules(std::vector<host::GaugeName> gauges) const {
  EditRules rules;
  for (const host::WindowConfig& w : current_.windows)
    rules.windows.push_back({w.key, w.width, w.height, w.gauges.size()});
  rules.gauges = std::move(gauges);
  rules.max_window_units = host::kMaxWindowUnits;
  return rules;
}

std::optional<std::string> Arrangement::apply(const EditMessage& edit) {
  // A save goes on neither stack and resets last_, so it cannot be undone or reverted.
  if (std::holds_alternative<SaveEdit>(edit)) return save();
  const bool undo = std::holds_alternative<UndoEdit>(edit);
  if (undo || std::holds_alternative<RedoEdit>(edit)) {
    auto& from = undo ? undo_ : redo_;
    auto& to = undo ? redo_ : undo_;
    // An empty stack returns a message and changes nothing, last_ included.
    if (from.empty()) return undo ? "nothing to undo" : "nothing to redo";
    // last_ keeps the unsaved flag from before this call, so revert_last can restore it.
    last_ = Last{.kind = undo ? Last::Kind::kUndo : Last::Kind::kRedo, .unsaved = unsaved_};
    // An undo carries the change out backwards and a redo forwards; the change then moves to the
    // other stack.
    carry_out(from.back(), !undo);
    to.push_back(std::move(from.back()));
    from.pop_back();
    unsaved_ = true;
    return std::nullopt;
  }
  Change c;
  // A refused edit returns its message before any state, last_ included, is touched.
  if (auto error = change(edit, c)) return error;
  // The redo stack is moved into last_ so that reverting this edit restores it; clearing redo_
  // after the move leaves it empty.
  last_ = Last{.kind = Last::Kind::kEdit, .unsaved = unsaved_, .redo = std::move(redo_)};
  redo_.clear();
  carry_out(c, true);
  undo_.push_back(std::move(c));
  // Past the cap, the oldest change is dropped from the front and kept in last_.forgot, so a
  // revert can put it back.
  if (undo_.size() > kMaxUndoEdits) {
    last_.forgot = std::move(undo_.front());
    undo_.pop_front();
  }
  unsaved_ = true;
  return std::nullopt;
}

void Arrangement::revert_last() {
  switch (last_.kind) {
    case Last::Kind::kNone:
      return;
    case Last::Kind::kEdit:
      if (undo_.empty()) return;
      // The edit was pushed last, so it is taken back from the end of the undo stack; a change
      // dropped by the cap returns to the front, and the saved redo stack replaces the cleared
      // one.
      carry_out(undo_.back(), false);
      undo_.pop_back();
      if (last_.forgot) undo_.push_front(std::move(*last_.forgot));
      redo_ = std::move(last_.redo);
      break;
    case Last::Kind::kUndo:
    case Last::Kind::kRedo: {
      const bool undo = last_.kind == Last::Kind::kUndo;
      auto& to = undo ? redo_ : undo_;  // where apply() put it
      auto& from = undo ? undo_ : redo_;
      if (to.empty()) return;
      // Carried out in the direction opposite to apply(): forwards after an undo, backwards after
      // a redo.
      carry_out(to.back(), undo);
      from.push_back(std::move(to.back()));
      to.pop_back();
      break;
    }
  }
  unsaved_ = last_.unsaved;
  // Clearing last_ makes a second revert do nothing.
  last_ = Last{};
}

void Arrangement::carry_out(const Change& c, bool forward) {
  using Kind = Change::Kind;
  // Undoing an added window removes every window with its key, and change() refused a key that was
  // already there.
  if (c.kind == Kind::kWindowAdded) {
    if (forward) {
      current_.windows.push_back(c.keys_after);
    } else {
      auto& ws = current_.windows;
      ws.erase(std::remove_if(ws.begin(), ws.end(),
                              [&](const host::WindowConfig& w) { return w.key == c.ident; }),
               ws.end());
    }
    return;
  }
  host::WindowConfig* w = current_.window(c.ident);
  if (!w) return;  // not reached: a change is carried out on the state it was made in
  auto& gauges = w->gauges;
  const bool added = c.kind == Kind::kGaugeAdded, removed = c.kind == Kind::kGaugeRemoved;
  if ((added && forward) || (removed && !forward)) {
    const host::GaugePlacement& g = added ? c.gauge_after : c.gauge_before;
    // The index is clamped to the list's end: an added gauge went to the end, and a removed one
    // returns to its old index.
    gauges.insert(gauges.begin() + static_cast<std::ptrdiff_t>(std::min(c.gauge, gauges.size())),
                  g);
  } else if (added || removed) {
    // This undoes an add or carries out a removal; an index out of range is ignored.
    if (c.gauge < gauges.size())
      gauges.erase(gauges.begin() + static_cast<std::ptrdiff_t>(c.gauge));
  } else if (c.kind == Kind::kPlacement) {
    // An index out of range is ignored.
    if (c.gauge >= gauges.size()) return;
    // Only the place and size: the gauge keeps its line in the file.
    const host::GaugePlacement& to = forward ? c.gauge_after : c.gauge_before;
    host::GaugePlacement& g = gauges[c.gauge];
    g.x = to.x;
    g.y = to.y;
    g.width = to.width;
    g.height = to.height;
  } else {
    // The keys, while the window keeps its gauges and its section's line.
    std::vector<host::GaugePlacement> kept = std::move(gauges);
    // The gauge list and the section's line come from the window as it is now; everything else is
    // replaced by the recorded keys.
    const int line = w->line;
    *w = forward ? c.keys_after : c.keys_before;
    w->gauges = std::move(kept);
    w->line = line;
  }
}

std::optional<std::string> Arrangement::change(const EditMessage& edit, Change& c) const {
  using Kind = Change::Kind;
  const host::PanelConfig& config = current_;
  // The parser checked idents and indices against these same windows.
  const host::WindowKey ident = std::visit(
      [](const auto& e) -> host::WindowKey {
        // Edits without an ident field give 0.
        if constexpr (requires { e.ident; })
          return e.ident;
        else
          return 0;
      },
      edit);
  c.ident = ident;
  if (auto* add = std::get_if<AddWindowEdit>(&edit)) {
    if (config.window(add->ident))
      return "a window with ident " + host::window_key_text(ident) + " is already there";
    // Numbers already taken are those of current windows and of every section named WindowNN, in
    // any case, with a line above 0: with windows 00 and 01 and a [Window03] section, the new
    // window gets 02.
    std::set<int> used;
    for (const host::WindowConfig& w : config.windows) used.insert(w.number);
    for (const host::IniSection& s : config.file.sections) {
      const std::string name = host::lower_case(s.name);
      if (s.line > 0 && name.size() == 8 && name.rfind("window", 0) == 0 &&
          std::isdigit(static_cast<unsigned char>(name[6])) &&
          std::isdigit(static_cast<unsigned char>(name[7])))
        used.insert((name[6] - '0') * 10 + (name[7] - '0'));
    }
    int number = 0;
    while (number <= host::kMaxWindowNumber && used.count(number)) ++number;
    if (number > host::kMaxWindowNumber) return "no free window number (00 to 99 all used)";
    host::WindowConfig& w = c.keys_after;
    w.number = number;
    w.name = add->title;
    w.ident = add->ident;
    // The key is the ident, the value that carry_out matches when it removes the window on undo.
    w.key = add->ident;
    w.width = add->width;
    w.height = add->height;
    c.kind = Kind::kWindowAdded;
    return std::nullopt;
  }
  const host::WindowConfig* w = config.window(ident);
  if (!w) return "unknown window " + host::window_key_text(ident);
  auto no_gauge = [&](std::size_t index) -> std::optional<std::string> {
    if (index < w->gauges.size()) return std::nullopt;
    return "no gauge " + std::to_string(index) + " in window " + host::window_key_text(ident);
  };
  // A moved or resized gauge: its line before, and after `change`.
  auto placement = [&](std::size_t index, auto change) -> std::optional<std::string> {
    if (auto error = no_gauge(index)) return error;
    c.kind = Kind::kPlacement;
    c.gauge = index;
    // Both sides start as the whole placement, name and line included; only the fields the lambda
    // sets then differ.
    c.gauge_before = c.gauge_after = w->gauges[index];
    change(c.gauge_after);
    return std::nullopt;
  };
  if (auto* m = std::get_if<MoveGaugeEdit>(&edit))
    return placement(m->index, [&](host::GaugePlacement& g) {
      g.x = m->x;
      g.y = m->y;
    });
  if (auto* r = std::get_if<ResizeGaugeEdit>(&edit))
    return placement(r->index, [&](host::GaugePlacement& g) {
      g.width = r->width;
      g.height = r->height;
    });
  if (auto* a = std::get_if<AddGaugeEdit>(&edit)) {
    c.kind = Kind::kGaugeAdded;
    // A new gauge goes at the end; only its name and position are set, and the rest keeps
    // GaugePlacement's defaults.
    c.gauge = w->gauges.size();
    c.gauge_after = {.name = a->gauge, .x = a->x, .y = a->y};
    return std::nullopt;
  }
  if (auto* d = std::get_if<RemoveGaugeEdit>(&edit)) {
    if (auto error = no_gauge(d->index)) return error;
    c.kind = Kind::kGaugeRemoved;
    c.gauge = d->index;
    // The whole placement is kept, so undo reinserts it, with its line, at the same index.
    c.gauge_before = w->gauges[d->index];
    return std::nullopt;
  }
  // Every other edit changes window keys: both sides start from the window without its gauges, and
  // only the edit's own keys differ.
  c.kind = Kind::kWindowKeys;
  c.keys_before = keys_of(*w);
  host::WindowConfig& keys = c.keys_after = c.keys_before;
  if (auto* s = std::get_if<WindowSizeEdit>(&edit)) {
    keys.width = s->width;
    keys.height = s->height;
  } else if (auto* v = std::get_if<WindowVisibleEdit>(&edit)) {
    keys.shown = v->visible;
  } else if (auto* p = std::get_if<WindowPositionEdit>(&edit)) {
    keys.position = p->position;
  } else if (auto* b = std::get_if<WindowBackgroundEdit>(&edit)) {
    // Alpha is always 255, so the colour set here is opaque.
    keys.background = {static_cast<std::uint8_t>(b->red), static_cast<std::uint8_t>(b->green),
                       static_cast<std::uint8_t>(b->blue), 255};
  } else if (auto* f = std::get_if<WindowBitmapEdit>(&edit)) {
    keys.background_file = f->file;
  }
  return std::nullopt;
}

std::optional<std::string> Arrangement::save() {
  try {
    // The text is built from both the saved and the current configuration.
    const std::string text = host::panel_config_text(saved_, current_);
    // Read back before it is written: a text the reader refuses never
    // replaces a file it took.
    host::PanelConfig reread = host::parse_panel_config_text(text, saved_.source);
    const host::SavedPanelFile saved = host::save_panel_config_file(path_, text);
    // Files left beside the path by an unfinished earlier save are logged when a log is set.
    if (log_) log_leftovers_removed(*log_, path_, saved.leftovers_removed);
    // The folder and module folders are carried over from the saved configuration into the reread
    // one.
    reread.folder = saved_.folder;
    reread.module_folders = saved_.module_folders;
    // Heights the file leaves to the bitmaps stay as they were resolved.
    for (std::size_t i = 0; i < reread.windows.size() && i < current_.windows.size(); ++i)
      if (reread.windows[i].height == 0) reread.windows[i].height = current_.windows[i].height;
    // The reread configuration becomes both the saved and the current one, so the next save starts
    // from what was just written.
    saved_ = reread;
    current_ = std::move(reread);
    // Gauges that an undo or redo puts back are new lines of the file now:
    // their old line numbers point elsewhere.
    last_ = Last{};  // a save is not taken back
    for (auto* history : {&undo_, &redo_})
      for (Change& c : *history) c.gauge_before.line = c.gauge_after.line = 0;
    unsaved_ = false;
    return std::nullopt;
  } catch (const host::HostError& e) {
    // A failing step returns its message; when the failure comes before the assignments above, the
    // arrangement and its history are unchanged.
    return e.what();
  }
}

}  // namespace editor
