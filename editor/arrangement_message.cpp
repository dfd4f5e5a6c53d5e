/*
 * Builds the edit mode's arrangement message as ordered JSON, so keys keep the order written here.
 * It walks the running panel's window configs, and for each gathers the placed gauges that belong
 * to it. It then adds the palette paired with default widths, and the check findings.
 * live::message_text turns the object into the text sent to a tab.
 */
#include "editor/arrangement_message.h"

#include "live/bench_messages.h"

namespace editor {

using Json = nlohmann::ordered_json;

std::string arrangement_message(const Arrangement& arrangement, host::Panel& panel,
                                std::span<const host::GaugeName> palette,
                                std::span<const unsigned> palette_widths_mm,
                                std::span<const host::CheckFinding> findings) {
  Json m = {{"type", "arrangement"}};
  m["path"] = arrangement.path();
  m["unsaved"] = arrangement.unsaved();
  Json windows = Json::array();
  for (const host::WindowConfig& w : panel.config().windows) {
    Json gauges = Json::array();
    for (const auto& g : panel.gauges()) {
      // `w` is a reference into panel.config().windows, so a gauge joins this window only when its
      // window pointer is that very element. x and y come from the gauge's config, while width and
      // height are the sizes the placed gauge holds.
      if (g->window != &w) continue;
      gauges.push_back(Json{{"name", host::format_gauge_name(g->config->name)},
                            {"x", g->config->x},
                            {"y", g->config->y},
                            {"width", g->width},
                            {"height", g->height}});
    }
    windows.push_back(Json{{"ident", w.key},
                           {"ident_text", w.ident_text()},
                           {"title", w.name},
                           {"width", w.width},
                           {"height", w.height},
                           {"shown", w.shown},
                           {"position", w.position},
                           {"background", {w.background.r, w.background.g, w.background.b}},
                           {"bitmap", w.background_file},
                           {"gauges", std::move(gauges)}});
  }
  m["windows"] = std::move(windows);
  Json gauges = Json::array();
  // Names and widths are paired by index and stop at the shorter list: 5 names with 4 widths give
  // 4 palette entries.
  for (std::size_t i = 0; i < palette.size() && i < palette_widths_mm.size(); ++i)
    gauges.push_back(
        Json{{"name", host::format_gauge_name(palette[i])}, {"width_mm", palette_widths_mm[i]}});
  m["palette"] = std::move(gauges);
  Json found = Json::array();
  for (const host::CheckFinding& f : findings)
    found.push_back(Json{{"problem", f.problem}, {"line", f.line}, {"text", f.text}});
  m["findings"] = std::move(found);
  return live::message_text(m);
}

}  // namespace editor
