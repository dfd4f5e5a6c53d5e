/*
 * Keeps the panel's arrangement while it is edited. apply routes each edit to save, to undo or
 * redo, or to change; change edits a copy, so a refused edit leaves current_ as it was. The undo
 * and redo stacks hold only window lists, which are swapped with current_.windows. save builds
 * text from saved_ and current_, reads that text back before writing it, and then makes the reread
 * configuration both saved_ and current_. rules hands the parser the current windows and their
 * gauge counts, and change checks indices again.
 */
#include "host/live/editor.h"

#include <set>
#include <utility>

#include "host/core/host.h"
#include "host/panel/panel_cfg_writer.h"

namespace live {
namespace {

host::WindowConfig* window_of(host::PanelConfig& config, host::WindowKey ident) {
  for (host::WindowConfig& w : config.windows)
    if (w.key == ident) return &w;
  return nullptr;
}

// Gauge lines of windows whose file lines changed on a save: their comments
// are no longer where those numbers point.
void forget_lines(std::vector<host::WindowConfig>& windows) {
  for (host::WindowConfig& w : windows)
    for (host::GaugePlacement& g : w.gauges) g.line = 0;
}

}  // namespace

// saved_ takes a copy and current_ takes the original, so both start equal.
Arrangement::Arrangement(host::PanelConfig loaded, std::string path)
    : saved_(loaded), current_(std::move(loaded)), path_(std::move(path)) {}

EditRules Arrangement::rules(std::vector<host::GaugeName> gauges) const {
  EditRules rules;
  for (const host::WindowConfig& w : current_.windows)
    rules.windows.push_back({w.key, w.width, w.height, w.gauges.size()});
  rules.gauges = std::move(gauges);
  rules.max_window_units = host::kMaxWindowUnits;
  return rules;
}

std::optional<std::string> Arrangement::apply(const EditMessage& edit) {
  if (std::holds_alternative<SaveEdit>(edit)) return save();
  const bool undo = std::holds_alternative<UndoEdit>(edit);
  if (undo || std::holds_alternative<RedoEdit>(edit)) {
    // Undo moves the current windows onto redo_ and restores the last entry of undo_; redo does
    // the reverse. For example, after two edits one undo leaves one entry in each stack. Fields of
    // current_ other than windows stay as they are.
    auto& from = undo ? undo_ : redo_;
    auto& to = undo ? redo_ : undo_;
    if (from.empty()) return undo ? "nothing to undo" : "nothing to redo";
    to.push_back(std::move(current_.windows));
    current_.windows = std::move(from.back());
    from.pop_back();
    unsaved_ = true;
    return std::nullopt;
  }
  // change works on a copy. On error, apply returns before undo_, redo_ or current_ is touched.
  host::PanelConfig next = current_;
  if (auto error = change(edit, next)) return error;
  undo_.push_back(std::move(current_.windows));
  // A fresh edit makes the redone history unreachable, so redo_ is emptied.
  redo_.clear();
  current_ = std::move(next);
  unsaved_ = true;
  return std::nullopt;
}

std::optional<std::string> Arrangement::change(const EditMessage& edit,
                                               host::PanelConfig& config) const {
  // The parser checked idents and indices against these same windows.
  const host::WindowKey ident = std::visit(
      [](const auto& e) -> host::WindowKey {
        if constexpr (requires { e.ident; })
          return e.ident;
        else
          return 0;
      },
      edit);
  if (auto* add = std::get_if<AddWindowEdit>(&edit)) {
    if (window_of(config, add->ident))
      return "a window with ident " + host::window_key_text(ident) + " is already there";
    // Numbers in use are those of the windows plus any "windowNN" section that the file holds on a
    // real line, matched without regard to case. For example, windows 00 and 01 plus a section
    // "Window03" give {0,1,3}, so the new window gets 2.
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
    host::WindowConfig w;
    w.number = number;
    w.name = add->title;
    w.ident = add->ident;
    // key and ident are both set from the new ident.
    w.key = add->ident;
    w.width = add->width;
    w.height = add->height;
    config.windows.push_back(std::move(w));
    return std::nullopt;
  }
  host::WindowConfig* w = window_of(config, ident);
  if (!w) return "unknown window " + host::window_key_text(ident);
  // Returns null for an index past the end, and every gauge edit below then refuses.
  auto gauge_at = [&](std::size_t index) -> host::GaugePlacement* {
    return index < w->gauges.size() ? &w->gauges[index] : nullptr;
  };
  if (auto* m = std::get_if<MoveGaugeEdit>(&edit)) {
    host::GaugePlacement* g = gauge_at(m->index);
    if (!g)
      return "no gauge " + std::to_string(m->index) + " in window " + host::window_key_text(ident);
    g->x = m->x;
    g->y = m->y;
  } else if (auto* r = std::get_if<ResizeGaugeEdit>(&edit)) {
    host::GaugePlacement* g = gauge_at(r->index);
    if (!g)
      return "no gauge " + std::to_string(r->index) + " in window " + host::window_key_text(ident);
    g->width = r->width;
    g->height = r->height;
  } else if (auto* a = std::get_if<AddGaugeEdit>(&edit)) {
    // The new gauge is appended, so its index equals the old gauge count.
    w->gauges.push_back({.name = a->gauge, .x = a->x, .y = a->y});
  } else if (auto* d = std::get_if<RemoveGaugeEdit>(&edit)) {
    if (!gauge_at(d->index))
      return "no gauge " + std::to_string(d->index) + " in window " + host::window_key_text(ident);
    // Erasing shifts the later gauges down: removing index 2 of 5 makes the old index 3 become 2.
    w->gauges.erase(w->gauges.begin() + static_cast<std::ptrdiff_t>(d->index));
  } else if (auto* s = std::get_if<WindowSizeEdit>(&edit)) {
    w->width = s->width;
    w->height = s->height;
  } else if (auto* v = std::get_if<WindowVisibleEdit>(&edit)) {
    w->shown = v->visible;
  } else if (auto* p = std::get_if<WindowPositionEdit>(&edit)) {
    w->position = p->position;
  } else if (auto* b = std::get_if<WindowBackgroundEdit>(&edit)) {
    // The parser bounded each colour to 0 to 255, so the casts keep the values. Alpha is always
    // 255.
    w->background = {static_cast<std::uint8_t>(b->red), static_cast<std::uint8_t>(b->green),
                     static_cast<std::uint8_t>(b->blue), 255};
  } else if (auto* f = std::get_if<WindowBitmapEdit>(&edit)) {
    w->background_file = f->file;
  }
  return std::nullopt;
}

std::optional<std::string> Arrangement::save() {
  try {
    // Any HostError below is caught before saved_, current_ or unsaved_ change, so a failed save
    // alters nothing.
    const std::string text = host::panel_config_text(saved_, current_);
    // Read back before it is written: a text the reader refuses never
    // replaces a file it took.
    host::PanelConfig reread = host::parse_panel_config_text(text, saved_.source);
    // The file is written only after the reread has succeeded.
    host::save_panel_config_file(path_, text);
    // The folder and module folders do not come from the text, so they are copied from the old
    // saved state.
    reread.folder = saved_.folder;
    reread.module_folders = saved_.module_folders;
    // Heights the file leaves to the bitmaps stay as they were resolved.
    for (std::size_t i = 0; i < reread.windows.size() && i < current_.windows.size(); ++i)
      if (reread.windows[i].height == 0) reread.windows[i].height = current_.windows[i].height;
    saved_ = reread;
    current_ = std::move(reread);
    // Entries in the stacks still carry gauge line numbers from the old file, so those are
    // cleared.
    for (auto& windows : undo_) forget_lines(windows);
    for (auto& windows : redo_) forget_lines(windows);
    unsaved_ = false;
    return std::nullopt;
  } catch (const host::HostError& e) {
    return e.what();
  }
}

}  // namespace live
