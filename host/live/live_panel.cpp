/*
 * Serves one panel to many browser tabs. Each tab has a zoom and a needs_everything flag, and
 * pictures_ holds one PanelPicture per zoom in use. Every message for a tab waits in outgoing_
 * until take_outgoing hands it over. receive routes edit messages to the edit handler and all
 * others through parse_message to act. frame advances the panel, redraws the changed gauges at
 * each zoom, and sends new tabs the whole state but up-to-date tabs only what changed.
 * replace_panel marks every tab for a full resend.
 */
#include "host/live/live_panel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

#include "frame/sim_vars.h"
#include "host/flight/flight_controls.h"
#include "host/live/bench_messages.h"
#include "host/live/edit_protocol.h"
#include "host/panel/scenario.h"

namespace live {
namespace {

namespace var = gauge::var;

}  // namespace

LivePanel::LivePanel(host::Panel& panel, std::vector<Preset> presets)
    : panel_(&panel), presets_(std::move(presets)) {
  // These rules are what parse_message checks windows, zoom, variables and presets against.
  for (const host::WindowConfig& w : panel.config().windows)
    rules_.windows.push_back({w.ident, w.width, w.height});
  rules_.max_zoom_percent = max_zoom_percent(rules_.windows);
  rules_.variables = flight_control_ranges();
  for (const Preset& p : presets_) rules_.presets.push_back(p.name);
}

void LivePanel::replace_panel(host::Panel& panel) {
  // The new panel continues the old one's time, so the panel clock does not jump.
  panel.continue_time(panel_->time());
  panel_ = &panel;
  rules_.windows.clear();
  for (const host::WindowConfig& w : panel.config().windows)
    rules_.windows.push_back({w.ident, w.width, w.height});
  // A window made larger may not fit at a tab's zoom any more.
  rules_.max_zoom_percent = max_zoom_percent(rules_.windows);
  // Pictures of the old panel are dropped; frame makes fresh ones for each zoom that is in use.
  pictures_.clear();
  shown_.clear();
  for (auto& [id, t] : tabs_) {
    t.needs_everything = true;
    t.zoom_percent = std::min(t.zoom_percent, rules_.max_zoom_percent);
  }
}

void LivePanel::send_to_all(const std::string& text) {
  for (const auto& [id, t] : tabs_) send_text(id, text);
}

TabId LivePanel::connect() {
  // Ids come from a counter and are not reused while this object lives.
  const TabId id = next_tab_++;
  tabs_[id] = Tab{};
  return id;
}

void LivePanel::disconnect(TabId tab) {
  tabs_.erase(tab);
  // Drops every picture whose zoom no remaining tab uses.
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    bool used = false;
    for (const auto& [id, t] : tabs_) used = used || t.zoom_percent == it->first;
    it = used ? std::next(it) : pictures_.erase(it);
  }
}

std::optional<std::string> LivePanel::receive(TabId tab, std::string_view bytes) {
  if (!tabs_.count(tab)) return "message from an unknown tab";
  // Edit messages go to the handler only when one is set; otherwise they are parsed like any other
  // message.
  if (edit_handler_ && is_edit_message(bytes)) return edit_handler_(tab, bytes);
  const ParsedMessage parsed = parse_message(bytes, rules_);
  if (!parsed.ok) {
    send_text(tab, error_message(parsed.error));
    // The error is both sent to the tab and returned to the caller.
    return parsed.error;
  }
  act(tab, parsed.message);
  return std::nullopt;
}

std::optional<std::string> LivePanel::reject(TabId tab, const std::string& reason) {
  if (tabs_.count(tab)) send_text(tab, error_message(reason));
  return reason;
}

void LivePanel::act(TabId tab, const ClientMessage& message) {
  host::Host& host = panel_->host();
  if (auto* press = std::get_if<host::PressCommand>(&message)) {
    if (!host.windows().is_shown(press->window_ident)) {
      // A tab that has not yet heard that the window closed.
      send_text(tab,
                error_message("window " + std::to_string(press->window_ident) + " is not shown"));
      return;
    }
    panel_->run(*press);
  } else if (auto* drag = std::get_if<host::DragCommand>(&message)) {
    // A drag acts only while something is held.
    if (panel_->time().held) panel_->run(*drag);
  } else if (std::holds_alternative<host::ReleaseCommand>(message)) {
    panel_->run(host::ReleaseCommand{});
  } else if (auto* open = std::get_if<host::OpenWindowCommand>(&message)) {
    panel_->run(*open);
  } else if (auto* close = std::get_if<host::CloseWindowCommand>(&message)) {
    panel_->run(*close);
  } else if (auto* s = std::get_if<SetVariableMessage>(&message)) {
    // A value in the pilot's units: the flight controls turn it into the
    // variable store's.
    if (const FlightControl* control = flight_control(s->token))
      if (auto error = apply_control(host.sim(), *control, s->value))
        send_text(tab, error_message(*error));
  } else if (auto* p = std::get_if<PresetMessage>(&message)) {
    // The demo is stopped first so that it does not overwrite the preset's values.
    demo_.stop();
    apply_preset(p->preset);
  } else if (auto* demo = std::get_if<DemoMessage>(&message)) {
    // Asking to run a demo that is already running changes nothing, and demo_started_ is kept.
    if (demo->running && !demo_.running()) {
      demo_.start(host.sim());
      demo_started_ = panel_->time().now_s;
    } else if (!demo->running) {
      demo_.stop();
    }
    for (const auto& [id, t] : tabs_) send_text(id, demo_message());
  } else if (auto* z = std::get_if<ZoomMessage>(&message)) {
    Tab& t = tabs_.at(tab);
    if (t.zoom_percent != z->zoom_percent) {
      t.zoom_percent = z->zoom_percent;
      t.needs_everything = true;
      const int keep = z->zoom_percent;
      // The tab's old zoom keeps its picture only if another tab still uses it.
      for (auto it = pictures_.begin(); it != pictures_.end();) {
        bool used = it->first == keep;
        for (const auto& [id, other] : tabs_) used = used || other.zoom_percent == it->first;
        it = used ? std::next(it) : pictures_.erase(it);
      }
    }
  }
}

void LivePanel::apply_preset(std::size_t index) {
  if (index >= presets_.size()) return;
  // A stream with no buffer discards everything the scenario writes.
  std::ostream quiet(nullptr);
  host::Scenario scenario(panel_->host(), quiet, panel_);
  std::istringstream in(presets_[index].scenario);
  std::string line;
  // A preset sets the variables of a flight state and the light outside
  // (day unless it says otherwise); the pilot's knobs and switches that live
  // in the modules stay as they are.
  panel_->run(host::LightCommand{render::LightLevel::kDay});
  // n numbers the lines from 1 for the scenario's messages. Only set and light lines run.
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && (first == "set" || first == "light"))
      scenario.run_line(line, presets_[index].name, n);
  }
}

void LivePanel::frame(double now_seconds) {
  // A picture exists for every zoom in use before the frame, so the frame can draw into each one.
  for (auto& [id, t] : tabs_)
    if (!pictures_.count(t.zoom_percent))
      pictures_[t.zoom_percent] = std::make_unique<host::PanelPicture>(*panel_, t.zoom_percent);
  std::vector<host::PanelPicture*> pictures;
  for (auto& [zoom, picture] : pictures_) pictures.push_back(picture.get());

  // The demo flight moves its values by the panel's time, before the gauges.
  const host::FrameResult result = panel_->frame({
      .now_s = now_seconds,
      .scope = host::FrameScope::kShownWindows,
      .pictures = pictures,
      .timed_inputs =
          [&](double now) {
            // The demo's time runs from when it was started.
            if (demo_.running()) demo_.apply(panel_->host().sim(), now - demo_started_);
          },
  });
  const std::vector<std::size_t>& changed = result.changed;
  const std::set<std::uint32_t>& shown = result.shown;

  // On the first frame, or when the set of shown windows differs, tabs hear the window list again.
  const bool windows_changed = first_frame_ || shown != shown_;
  // Another light changes every pixel: the windows are drawn whole.
  const render::Lighting light = panel_->lighting();
  // When the lighting changes, every shown window is dropped, so the loop below draws it whole.
  if (light != lighting_)
    for (auto& [zoom, picture] : pictures_)
      for (std::uint32_t ident : shown_) picture->drop_window(ident);
  lighting_ = light;
  for (auto& [zoom, picture] : pictures_)
    for (std::uint32_t ident : shown_)
      if (!shown.count(ident)) picture->drop_window(ident);
  shown_ = shown;
  first_frame_ = false;

  // Built once per frame before any sending, because building it updates sent_vars_.
  const std::string vars = vars_message(false);

  // Tabs that are up to date hear of the windows first, so that a window's
  // canvas stands before its picture arrives.
  if (windows_changed)
    for (auto& [id, t] : tabs_)
      if (!t.needs_everything) send_text(id, windows_message());

  for (auto& [zoom, picture] : pictures_) {
    std::vector<host::WindowPatch> whole;
    std::set<std::uint32_t> drawn_whole;
    // A window with no image in this picture is drawn whole, and its gauges are skipped from the
    // patch redraw.
    for (std::uint32_t ident : shown)
      if (!picture->has_window(ident)) {
        whole.push_back(picture->draw_window(ident));
        drawn_whole.insert(ident);
      }
    std::vector<std::size_t> to_redraw;
    for (std::size_t i : changed)
      if (!drawn_whole.count(panel_->gauges()[i]->window->ident)) to_redraw.push_back(i);
    const std::vector<host::WindowPatch> patches = picture->redraw_gauges(to_redraw);
    for (auto& [id, t] : tabs_) {
      if (t.zoom_percent != zoom) continue;
      // A new tab gets the panel, its zoom, the windows, the demo state, every variable, and then
      // each shown window whole.
      if (t.needs_everything) {
        send_text(id, panel_message());
        send_text(id, zoom_message(zoom));
        send_text(id, windows_message());
        send_text(id, demo_message());
        send_text(id, vars_message(true));
        for (std::uint32_t ident : shown)
          send_patch(id, *picture,
                     {ident,
                      {0, 0, picture->window_image(ident)->width(),
                       picture->window_image(ident)->height()}});
        continue;
      }
      for (const host::WindowPatch& p : whole) send_patch(id, *picture, p);
      for (const host::WindowPatch& p : patches) send_patch(id, *picture, p);
    }
  }

  // Up-to-date tabs get the changed variables, and every flag is cleared for the next frame.
  for (auto& [id, t] : tabs_) {
    if (!t.needs_everything && !vars.empty()) send_text(id, vars);
    t.needs_everything = false;
  }
}

std::vector<Outgoing> LivePanel::take_outgoing() {
  std::vector<Outgoing> out;
  out.swap(outgoing_);
  return out;
}

void LivePanel::send_text(TabId tab, std::string text) {
  outgoing_.push_back(Outgoing{tab, false, std::move(text)});
}

void LivePanel::send_patch(TabId tab, const host::PanelPicture& picture,
                           const host::WindowPatch& patch) {
  const render::PixelRect& r = patch.rect;
  // An empty rectangle sends nothing.
  if (r.empty()) return;
  Outgoing o{tab, true, {}};
  // Four bytes per pixel: a 10x20 patch reserves the header plus 800 bytes.
  o.bytes.reserve(kPatchHeaderBytes + static_cast<std::size_t>(r.x1 - r.x0) * (r.y1 - r.y0) * 4);
  append_patch_header(o.bytes, {.zoom_percent = picture.zoom_percent(),
                                .ident = patch.ident,
                                .x = r.x0,
                                .y = r.y0,
                                .width = r.x1 - r.x0,
                                .height = r.y1 - r.y0});
  // pixels_ is one buffer reused for every patch.
  pixels_.clear();
  picture.copy_patch(patch, pixels_);
  o.bytes.append(reinterpret_cast<const char*>(pixels_.data()), pixels_.size());
  outgoing_.push_back(std::move(o));
}

std::string LivePanel::panel_message() {
  return live::panel_message(*panel_, rules_.presets, rules_.max_zoom_percent,
                             static_cast<bool>(edit_handler_), kTicksPerSecond);
}

std::string LivePanel::windows_message() const { return live::windows_message(shown_); }

std::string LivePanel::demo_message() const { return live::demo_message(demo_.running()); }

// The variables that changed since the last frame (or all of them), raw;
// the tick count, which changes every frame, is left out.
std::string LivePanel::vars_message(bool everything) {
  // Values are compared by their bits, so 0.0 and -0.0 count as different, while a NaN with
  // unchanged bits counts as the same.
  std::vector<std::pair<std::uint32_t, double>> values;
  std::set<std::uint32_t> tokens_sent;
  for (const auto& [token, value] : panel_->host().sim().variables()) {
    if (token == var::kTickCount) continue;
    auto sent = sent_vars_.find(token);
    const bool same = sent != sent_vars_.end() && std::bit_cast<std::uint64_t>(sent->second) ==
                                                      std::bit_cast<std::uint64_t>(value);
    // A full send leaves sent_vars_ alone, so it does not change what the other tabs are sent
    // next.
    if (everything) {
      // A new tab hears everything; what the others have heard stays.
    } else if (same) {
      continue;
    } else {
      sent_vars_[token] = value;
    }
    values.emplace_back(token, value);
    tokens_sent.insert(token);
  }
  // An empty string means there is nothing to send, and frame then sends nothing.
  if (values.empty() && !everything) return "";
  // Then the pilot's value of each flight control that reads a variable sent.
  std::vector<std::pair<std::uint32_t, double>> pilot;
  // Adds the pilot's value of each flight control whose variable reads any token that was sent.
  for (const FlightControl& c : flight_controls()) {
    bool reads = false;
    for (std::uint32_t token : tokens_sent) reads = reads || host::pilot_reads(*c.variable, token);
    if (reads) pilot.emplace_back(c.token, control_value(panel_->host().sim(), c));
  }
  return live::vars_message(values, pilot);
}

}  // namespace live
