#include "editor/panel_editor.h"

#include <map>
#include <variant>

#include "editor/arrangement_message.h"
#include "live/bench_messages.h"

namespace editor {

PanelEditor::PanelEditor(host::Host& host, LivePanel& live, std::unique_ptr<host::Panel> panel,
                         Arrangement arrangement)
    : host_(&host),
      live_(&live),
      panel_(std::move(panel)),
      arrangement_(std::move(arrangement)),
      checker_(host.gauges_dir) {
  for (const auto& m : host.modules())
    for (const gauge::GaugeHeader* g : m->gauges()) {
      if (!g || !g->name) continue;
      palette_.push_back({m->name(), g->name});
      palette_widths_mm_.push_back(g->default_width_mm);
    }
  place_again();
  placed_again_ = false;
  findings_ = checker_.check(arrangement_.current());
  live_->set_editor(this);
}

PanelEditor::~PanelEditor() { live_->set_editor(nullptr); }

std::optional<std::string> PanelEditor::receive(TabId tab, std::string_view bytes) {
  auto refuse = [&](const std::string& error) {
    live_->send_text(tab, live::error_message(error));
    return error;
  };
  if (bytes == "edit state") {  // a tab that just connected
    live_->send_text(tab, arrangement_message());
    return std::nullopt;
  }
  const ParsedEdit parsed = parse_edit(bytes, arrangement_.rules(palette_));
  if (!parsed.ok) return refuse(parsed.error);
  if (auto error = arrangement_.apply(parsed.edit)) return refuse(*error);
  if (std::holds_alternative<SaveEdit>(parsed.edit)) {
    live_->send_to_all(arrangement_message());
    // The page's mouse areas follow the gauges moved in place.
    if (areas_stale_) live_->send_panel_again();
    areas_stale_ = false;
    return std::nullopt;
  }
  try {
    follow_arrangement();
  } catch (const std::exception& e) {
    // A gauge that cannot be placed (no bitmap, say): the edit is taken back.
    arrangement_.revert_last();
    place_again();
    return refuse(e.what());
  }
  check_due_ = true;
  return std::nullopt;
}

void PanelEditor::follow_arrangement() {
  if (auto changed = panel_->rearrange(arrangement_.current())) {
    live_->redraw_rearranged(*changed);
    areas_stale_ = true;
    return;
  }
  place_again();
}

void PanelEditor::poll(double, const host::RunCommand&) {
  if (check_due_) {
    findings_ = checker_.check(arrangement_.current());
    // A tab sent a new panel asks for the arrangement once it drew it.
    if (!placed_again_) live_->send_to_all(arrangement_message());
    check_due_ = false;
  }
  placed_again_ = false;
}

void PanelEditor::place_again() {
  // The new panel is placed before the old one goes, so that a module it
  // shares is not unloaded in between.
  // Windows open on the page stay open, and closed ones closed, whatever
  // their start state; a new window starts as its section says. Placing
  // declares every window afresh, also when it fails part-way.
  std::map<host::WindowKey, bool> shown;
  if (panel_)
    for (const host::WindowConfig& w : panel_->config().windows)
      shown[w.key] = host_->windows().is_shown(w.key);
  auto keep_shown = [&](const host::PanelConfig& config) {
    for (const auto& [ident, is_shown] : shown) {
      if (!config.window(ident)) continue;
      if (is_shown)
        host_->windows().open(ident);
      else
        host_->windows().close(ident);
    }
  };
  std::unique_ptr<host::Panel> next;
  try {
    next = std::make_unique<host::Panel>(*host_, arrangement_.current());
  } catch (...) {
    if (panel_) keep_shown(panel_->config());
    throw;
  }
  keep_shown(next->config());
  live_->replace_panel(*next);
  panel_ = std::move(next);
  placed_again_ = true;
  areas_stale_ = false;
}

std::string PanelEditor::arrangement_message() const {
  return editor::arrangement_message(arrangement_, *panel_, palette_, palette_widths_mm_,
                                     findings_);
}

}  // namespace editor
