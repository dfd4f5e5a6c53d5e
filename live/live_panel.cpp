#include "live/live_panel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <limits>
#include <sstream>

#include "frame/sim_vars.h"
#include "host/panel/scenario.h"
#include "live/bench_messages.h"
#include "live/flight_controls.h"
#include "render/png.h"

namespace live {
namespace {

namespace var = gauge::var;

// At most this many rectangles in one window of a tab's next picture: a slow
// tab's picture stays small to describe.
constexpr std::size_t kMaxDirtyRectsPerWindow = 16;

// A picture of more pixels than this is encoded on two threads: it takes a
// millisecond or more, against tens of microseconds to start a thread.
constexpr std::int64_t kPixelsWorthASecondEncoder = 40'000;

bool contains(const render::PixelRect& outer, const render::PixelRect& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 &&
         inner.y1 <= outer.y1;
}

std::int64_t area(const render::PixelRect& r) {
  return std::int64_t{r.x1 - r.x0} * std::int64_t{r.y1 - r.y0};
}

render::PixelRect bounding(const render::PixelRect& a, const render::PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

LivePanel::LivePanel(host::Panel& panel, std::vector<Preset> presets)
    : panel_(&panel), presets_(std::move(presets)), demo_(*this) {
  for (const host::WindowConfig& w : panel.config().windows)
    rules_.windows.push_back({w.key, w.width, w.height});
  rules_.max_zoom_percent = max_zoom_percent(rules_.windows);
  rules_.variables = flight_control_ranges();
  for (const Preset& p : presets_) rules_.presets.push_back(p.name);
}

void LivePanel::replace_panel(host::Panel& panel) {
  panel.continue_time(panel_->time());
  panel_ = &panel;
  rules_.windows.clear();
  for (const host::WindowConfig& w : panel.config().windows)
    rules_.windows.push_back({w.key, w.width, w.height});
  // A window made larger may not fit at a tab's zoom any more.
  rules_.max_zoom_percent = max_zoom_percent(rules_.windows);
  pictures_.clear();
  shown_.clear();
  for (auto& [id, t] : tabs_) {
    t.needs_everything = true;
    t.dirty.clear();
    t.zoom_percent = std::min(t.zoom_percent, rules_.max_zoom_percent);
  }
}

void LivePanel::redraw_rearranged(const host::Rearranged& changed) {
  for (auto& [zoom, picture] : pictures_) {
    for (const host::GaugeMove& m : changed.moved) picture->gauge_moved(m.gauge, m.was);
    for (std::uint32_t ident : changed.windows) picture->drop_window(ident);
  }
}

void LivePanel::send_panel_again() {
  for (auto& [id, t] : tabs_) t.needs_everything = true;
}

void LivePanel::send_to_all(const std::string& text) {
  for (const auto& [id, t] : tabs_) send_text(id, text);
}

TabId LivePanel::connect(TabKind kind) {
  const TabId id = next_tab_++;
  Tab tab;
  tab.watches_only = kind.watches_only;
  tab.waits_for_zoom = kind.waits_for_zoom;
  tabs_[id] = std::move(tab);
  frame_wanted_ = true;
  return id;
}

void LivePanel::disconnect(TabId tab) {
  tabs_.erase(tab);
  std::erase_if(inputs_, [&](const Input& in) { return in.tab == tab; });
  forget_unused_pictures();
  frame_wanted_ = true;
}

void LivePanel::wake_sources_with(const std::function<void()>& wake) {
  for (host::Source* source : sources_) source->wake_with(wake);
}

std::optional<std::string> LivePanel::receive(TabId tab, std::string_view bytes,
                                              double received_s) {
  auto found = tabs_.find(tab);
  if (found == tabs_.end()) return "message from an unknown tab";
  const bool watches_only = found->second.watches_only;
  if (editor_ && is_edit_message(bytes) && !watches_only) {
    frame_wanted_ = true;
    return editor_->receive(tab, bytes);
  }
  ParsedMessage parsed = parse_message(bytes, rules_);
  if (watches_only && (parsed.ok ? parsed.use == MessageUse::kInput : is_edit_message(bytes))) {
    parsed.ok = false;
    parsed.error = "this screen only watches: it came with the viewer's key";
  }
  if (!parsed.ok) {
    frame_wanted_ = true;
    reply_error(tab, parsed.error);
    return parsed.error;
  }
  if (parsed.use != MessageUse::kSendingOnly) frame_wanted_ = true;
  if (parsed.use == MessageUse::kInput)
    inputs_.push_back({.tab = tab, .message = std::move(parsed.message), .received_s = received_s});
  else
    act_for_tab(tab, parsed.message);
  return std::nullopt;
}

std::optional<std::string> LivePanel::reject(TabId tab, const std::string& reason) {
  frame_wanted_ = true;
  if (tabs_.count(tab)) reply_error(tab, reason);
  return reason;
}

// A tab that sends a flood of bad messages hears of one a frame: the replies
// cannot pile up faster than the frames.
void LivePanel::reply_error(TabId tab, const std::string& text) {
  Tab& t = tabs_.at(tab);
  if (t.error_replied) return;
  t.error_replied = true;
  send_text(tab, error_message(text));
}

void LivePanel::act(const Input& input) {
  host::Host& host = panel_->host();
  const ClientMessage& message = input.message;
  const TabId tab = input.tab;
  if (auto* press = std::get_if<host::PressCommand>(&message)) {
    if (!host.windows().is_shown(press->window_ident)) {
      // A tab that has not yet heard that the window closed.
      reply_error(tab, "window " + host::window_key_text(press->window_ident) + " is not shown");
      return;
    }
    host::PressCommand timed = *press;
    timed.received_s = input.received_s;
    panel_->run(timed);
  } else if (auto* drag = std::get_if<host::DragCommand>(&message)) {
    if (panel_->time().held) panel_->run(*drag);
  } else if (std::holds_alternative<host::ReleaseCommand>(message)) {
    panel_->run(host::ReleaseCommand{});
  } else if (auto* open = std::get_if<host::OpenWindowCommand>(&message)) {
    panel_->run(*open);
  } else if (auto* close = std::get_if<host::CloseWindowCommand>(&message)) {
    panel_->run(*close);
  } else if (auto* s = std::get_if<SetVariableMessage>(&message)) {
    // A flight control's value, in the pilot's units.
    if (auto refused = panel_->run(host::SetPilotValueCommand{s->token, s->value}).refused)
      reply_error(tab, *refused);
  } else if (auto* p = std::get_if<PresetMessage>(&message)) {
    demo_.flight.stop();
    apply_preset(p->preset);
  } else if (auto* demo = std::get_if<DemoMessage>(&message)) {
    if (demo->running && !demo_.flight.running()) {
      demo_.flight.start(host.sim());
      demo_.started_s = panel_->time().now_s;
    } else if (!demo->running) {
      demo_.flight.stop();
    }
    for (const auto& [id, t] : tabs_) send_text(id, demo_message());
  }
}

void LivePanel::act_for_tab(TabId tab, const ClientMessage& message) {
  if (auto* took = std::get_if<TookMessage>(&message)) {
    // A "took" of an older picture (from before a zoom change, say) is no
    // news: the newest one is what the tab waits for.
    Tab& t = tabs_.at(tab);
    if (t.in_flight == took->serial) t.in_flight = 0;
  } else if (auto* only = std::get_if<OnlyWindowMessage>(&message)) {
    Tab& t = tabs_.at(tab);
    if (t.only_window != only->ident) {
      t.only_window = only->ident;
      // A tab that waits for its zoom has no picture yet to draw anew.
      t.needs_everything = t.needs_everything || !t.waits_for_zoom;
      t.dirty.clear();
    }
  } else if (auto* z = std::get_if<ZoomMessage>(&message)) {
    Tab& t = tabs_.at(tab);
    if (t.waits_for_zoom || t.zoom_percent != z->zoom_percent) {
      t.waits_for_zoom = false;
      t.zoom_percent = z->zoom_percent;
      t.needs_everything = true;
      t.dirty.clear();
      forget_unused_pictures();
    }
  } else if (auto* health = std::get_if<HealthMessage>(&message)) {
    tabs_.at(tab).health = ScreenHealth{.picture_age_ms = health->picture_age_ms,
                                        .round_trip_ms = health->round_trip_ms,
                                        .pictures_per_second = health->pictures_per_second};
  } else if (auto* ping = std::get_if<PingMessage>(&message)) {
    const Tab& t = tabs_.at(tab);
    send_text(tab, pong_message(ping->number, t.in_flight != 0 || !t.dirty.empty()));
  }
}

void LivePanel::apply_preset(std::size_t index) {
  if (index >= presets_.size()) return;
  std::ostream quiet(nullptr);
  host::Scenario scenario(*panel_, quiet);
  std::istringstream in(presets_[index].scenario);
  std::string line;
  // A preset sets the variables of a flight state and the light outside
  // (day unless it says otherwise); the pilot's knobs and switches that live
  // in the modules stay as they are.
  panel_->run(host::LightCommand{render::LightLevel::kDay});
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && (first == "set" || first == "light"))
      scenario.run_line(line, presets_[index].name, n);
  }
}

void LivePanel::DemoSource::poll(double now_s, const host::RunCommand& run) {
  if (flight.running()) flight.apply(live->panel_->host().sim(), now_s - started_s, run);
}

void LivePanel::frame(double now_seconds) {
  const host::RunCommand run = [this](const host::PanelCommand& c) { panel_->run(c); };
  for (host::Source* source : sources_)
    if (source->turn() == host::Source::Turn::kBeforeTime) source->poll(now_seconds, run);
  std::vector<Input> inputs;
  inputs.swap(inputs_);
  for (const Input& input : inputs)
    if (tabs_.count(input.tab)) act(input);
  if (editor_) editor_->poll(now_seconds, run);
  panel_->move_time(now_seconds);
  for (host::Source* source : sources_)
    if (source->turn() == host::Source::Turn::kAfterTime) source->poll(now_seconds, run);
  demo_.poll(now_seconds, run);

  for (auto& [id, t] : tabs_)
    if (!t.waits_for_zoom && !pictures_.count(t.zoom_percent))
      pictures_[t.zoom_percent] = std::make_unique<host::PanelPicture>(*panel_, t.zoom_percent);
  std::vector<host::PanelPicture*> pictures;
  for (auto& [zoom, picture] : pictures_) pictures.push_back(picture.get());

  const host::FrameResult result =
      panel_->frame({.scope = host::FrameScope::kShownWindows, .pictures = pictures});
  const std::vector<std::size_t>& changed = result.changed;
  const std::set<host::WindowKey>& shown = result.shown;
  ++frame_number_;
  note_changed_vars();

  const bool windows_changed = first_frame_ || shown != shown_;
  // Another light changes every pixel: the windows are drawn whole.
  const render::Lighting light = panel_->lighting();
  if (light != lighting_)
    for (auto& [zoom, picture] : pictures_)
      for (host::WindowKey ident : shown_) picture->drop_window(ident);
  lighting_ = light;
  for (auto& [zoom, picture] : pictures_)
    for (host::WindowKey ident : shown_)
      if (!shown.count(ident)) picture->drop_window(ident);
  for (auto& [id, t] : tabs_)
    for (host::WindowKey ident : shown_)
      if (!shown.count(ident)) t.dirty.erase(ident);
  shown_ = shown;
  first_frame_ = false;

  // Tabs that are up to date hear of the windows first, so that a window's
  // canvas stands before its picture arrives.
  if (windows_changed)
    for (auto& [id, t] : tabs_)
      if (!t.needs_everything) send_text(id, windows_message());
  // A tab waiting for its zoom is told the panel, to choose its zoom by.
  for (auto& [id, t] : tabs_)
    if (t.waits_for_zoom && t.needs_everything) send_everything_but_pictures(id, t);

  for (auto& [zoom, picture] : pictures_) {
    std::vector<host::WindowPatch> patches;
    std::set<host::WindowKey> drawn_whole;
    // A picture holds the windows its tabs show: a window page's tab does
    // not have the whole panel drawn at its screen's zoom.
    for (host::WindowKey ident : shown) {
      if (!wanted_at(zoom, ident)) {
        if (picture->has_window(ident)) picture->drop_window(ident);
        continue;
      }
      if (!picture->has_window(ident)) {
        patches.push_back(picture->draw_window(ident));
        drawn_whole.insert(ident);
      }
    }
    std::vector<std::size_t> to_redraw;
    for (std::size_t i : changed)
      if (!drawn_whole.count(panel_->gauges()[i]->window->key)) to_redraw.push_back(i);
    for (const host::WindowPatch& p : picture->redraw_gauges(to_redraw)) patches.push_back(p);
    for (auto& [id, t] : tabs_) {
      if (t.zoom_percent != zoom) continue;
      if (t.needs_everything) {
        send_everything_but_pictures(id, t);
        for (host::WindowKey ident : shown)
          if (wants(t, ident))
            add_dirty(t.dirty, {ident,
                                {0, 0, picture->window_image(ident)->width(),
                                 picture->window_image(ident)->height()}});
        continue;
      }
      for (const host::WindowPatch& p : patches)
        if (wants(t, p.ident)) add_dirty(t.dirty, p);
    }
  }

  for (auto& [id, t] : tabs_) t.error_replied = false;
  send_to_ready_tabs(now_seconds);
  forget_unused_pictures();
  for (host::Sink* sink : sinks_) sink->after_frame(now_seconds, result);
}

void LivePanel::send_everything_but_pictures(TabId id, Tab& t) {
  send_text(id, panel_message());
  send_text(id, zoom_message(t.zoom_percent));
  send_text(id, windows_message());
  send_text(id, demo_message());
  send_text(id, vars_message(0));
  t.vars_frame = frame_number_;
  t.dirty.clear();
  t.needs_everything = false;
}

bool LivePanel::wanted_at(int zoom_percent, host::WindowKey ident) const {
  for (const auto& [id, t] : tabs_)
    if (t.zoom_percent == zoom_percent && wants(t, ident)) return true;
  return false;
}

void LivePanel::flush(double now_seconds) { send_to_ready_tabs(now_seconds); }

// Each tab that took its last picture is sent what changed since; one that
// has left a picture untaken too long is given up.
void LivePanel::send_to_ready_tabs(double now_seconds) {
  std::map<std::uint64_t, std::string> vars_since;  // shared by equally up-to-date tabs
  picture_cache_.clear();
  for (auto it = tabs_.begin(); it != tabs_.end();) {
    auto& [id, t] = *it;
    if (t.in_flight != 0) {
      if (now_seconds - t.in_flight_since_s > max_picture_wait_s_) {
        closing_.push_back({id, "took no picture for " +
                                    std::to_string(static_cast<int>(max_picture_wait_s_)) + " s"});
        it = tabs_.erase(it);
        continue;
      }
      ++it;
      continue;
    }
    if (t.vars_frame < frame_number_) {
      auto vars = vars_since.find(t.vars_frame);
      if (vars == vars_since.end())
        vars = vars_since.emplace(t.vars_frame, vars_message(t.vars_frame)).first;
      if (!vars->second.empty()) send_text(id, vars->second);
      t.vars_frame = frame_number_;
    }
    if (!t.dirty.empty()) {
      send_picture(id, t);
      t.in_flight_since_s = now_seconds;
    }
    ++it;
  }
}

void LivePanel::add_dirty(Dirty& dirty, const host::WindowPatch& patch) {
  if (patch.rect.empty()) return;
  std::vector<render::PixelRect>& rects = dirty[patch.ident];
  for (const render::PixelRect& r : rects)
    if (contains(r, patch.rect)) return;
  std::erase_if(rects, [&](const render::PixelRect& r) { return contains(patch.rect, r); });
  rects.push_back(patch.rect);
  // Over the bound, the two rectangles whose bounding box adds the fewest
  // pixels become that box: a gauge's successive changes merge with each
  // other, not with the gauges beside it, so the picture stays a few small
  // patches rather than one box over the whole panel.
  while (rects.size() > kMaxDirtyRectsPerWindow) {
    std::size_t best_a = 0, best_b = 1;
    std::int64_t best_added = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < rects.size(); ++a)
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        const std::int64_t added =
            area(bounding(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
        if (added < best_added) {
          best_added = added;
          best_a = a;
          best_b = b;
        }
      }
    const render::PixelRect box = bounding(rects[best_a], rects[best_b]);
    std::erase_if(rects, [&](const render::PixelRect& r) { return contains(box, r); });
    rects.push_back(box);
  }
}

void LivePanel::send_picture(TabId id, Tab& t) {
  // Tabs at one zoom with the same rectangles to catch up on get the same
  // bytes, encoded once.
  std::string key = std::to_string(t.zoom_percent);
  for (const auto& [ident, rects] : t.dirty) {
    key += ';' + std::to_string(ident);
    for (const render::PixelRect& r : rects)
      key += ' ' + std::to_string(r.x0) + ',' + std::to_string(r.y0) + ',' + std::to_string(r.x1) +
             ',' + std::to_string(r.y1);
  }
  auto cached = picture_cache_.find(key);
  if (cached == picture_cache_.end()) {
    const std::uint32_t serial = next_serial_;
    next_serial_ = next_serial_ == 0xFFFFFFFF ? 1 : next_serial_ + 1;
    cached = picture_cache_
                 .emplace(key, std::pair{serial, encode_picture(*pictures_.at(t.zoom_percent),
                                                                t.dirty, serial)})
                 .first;
  }
  outgoing_.push_back(Outgoing{id, true, cached->second.second});
  t.in_flight = cached->second.first;
  t.dirty.clear();
}

namespace {

// A patch of a picture to encode: its window's pixels in `rect`.
struct PatchJob {
  host::WindowKey ident;
  render::PixelRect rect;
  const render::Image* image;
  std::string png;
};

void encode_patches(std::vector<PatchJob*> jobs) {
  for (PatchJob* job : jobs) {
    const render::PixelRect& r = job->rect;
    if (!r.empty())
      job->png = render::encode_png(job->image->row(r.y0) + static_cast<std::size_t>(r.x0) * 4,
                                    r.x1 - r.x0, r.y1 - r.y0,
                                    static_cast<std::size_t>(job->image->width()) * 4);
  }
}

// Encodes the patches, on a second thread too when there is enough to share:
// the larger ones go first to whichever side has less, so both finish
// together. The bytes are the same either way.
void encode_patches_shared(std::vector<PatchJob>& jobs) {
  std::vector<PatchJob*> order;
  std::int64_t pixels = 0;
  for (PatchJob& job : jobs) {
    order.push_back(&job);
    pixels += area(job.rect);
  }
  if (order.size() < 2 || pixels < kPixelsWorthASecondEncoder) {
    encode_patches(std::move(order));
    return;
  }
  std::ranges::sort(
      order, [](const PatchJob* a, const PatchJob* b) { return area(a->rect) > area(b->rect); });
  std::vector<PatchJob*> here, there;
  std::int64_t here_pixels = 0, there_pixels = 0;
  for (PatchJob* job : order) {
    const bool to_here = here_pixels <= there_pixels;
    (to_here ? here : there).push_back(job);
    (to_here ? here_pixels : there_pixels) += area(job->rect);
  }
  auto other = std::async(std::launch::async, encode_patches, std::move(there));
  encode_patches(std::move(here));
  other.get();
}

}  // namespace

std::shared_ptr<const std::string> LivePanel::encode_picture(const host::PanelPicture& picture,
                                                             const Dirty& dirty,
                                                             std::uint32_t serial) {
  std::vector<PatchJob> jobs;
  for (const auto& [ident, rects] : dirty) {
    const render::Image* image = picture.window_image(ident);
    for (const render::PixelRect& wanted : rects)
      // A window that shrank (an arranged panel) keeps only what it still has.
      jobs.push_back({.ident = ident,
                      .rect = image ? wanted.intersect({0, 0, image->width(), image->height()})
                                    : render::PixelRect{},
                      .image = image,
                      .png = {}});
  }
  encode_patches_shared(jobs);

  auto bytes = std::make_shared<std::string>();
  append_picture_header(*bytes, {.zoom_percent = picture.zoom_percent(),
                                 .serial = serial,
                                 .patches = static_cast<std::uint32_t>(jobs.size())});
  for (const PatchJob& job : jobs) {
    const render::PixelRect& r = job.rect;
    append_patch_header(*bytes, {.ident = job.ident,
                                 .x = r.x0,
                                 .y = r.y0,
                                 .width = r.x1 - r.x0,
                                 .height = r.y1 - r.y0,
                                 .png_bytes = static_cast<std::uint32_t>(job.png.size())});
    *bytes += job.png;
  }
  return bytes;
}

void LivePanel::forget_unused_pictures() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    bool used = false;
    for (const auto& [id, t] : tabs_)
      used = used || (!t.waits_for_zoom && t.zoom_percent == it->first);
    it = used ? std::next(it) : pictures_.erase(it);
  }
}

std::vector<Outgoing> LivePanel::take_outgoing() {
  std::vector<Outgoing> out;
  out.swap(outgoing_);
  return out;
}

std::vector<Closing> LivePanel::take_closing() {
  std::vector<Closing> out;
  out.swap(closing_);
  return out;
}

void LivePanel::send_text(TabId tab, std::string text) {
  outgoing_.push_back(Outgoing{tab, false, std::make_shared<const std::string>(std::move(text))});
}

std::string LivePanel::panel_message() {
  return live::panel_message(*panel_, rules_.presets, rules_.max_zoom_percent, editor_ != nullptr,
                             kTicksPerSecond);
}

std::string LivePanel::windows_message() const { return live::windows_message(shown_); }

std::string LivePanel::screens_message(bool with_health) const {
  std::vector<ScreenReport> screens;
  for (const auto& [id, t] : tabs_)
    screens.push_back({.window = t.only_window,
                       .shown = t.only_window && shown_.count(*t.only_window) != 0,
                       .watches_only = t.watches_only,
                       .zoom_percent = t.zoom_percent,
                       .health = with_health ? t.health : std::nullopt});
  return live::screens_message(screens);
}

std::string LivePanel::demo_message() const { return live::demo_message(demo_.flight.running()); }

// Which variables changed in this frame; the tick count, which changes every
// frame, is left out.
void LivePanel::note_changed_vars() {
  for (const auto& [token, value] : panel_->host().sim().variables()) {
    if (token == var::kTickCount) continue;
    auto [last, added] = last_values_.emplace(token, value);
    if (added ||
        std::bit_cast<std::uint64_t>(last->second) != std::bit_cast<std::uint64_t>(value)) {
      last->second = value;
      changed_in_frame_[token] = frame_number_;
    }
  }
}

// The variables that changed after `since_frame` (0: all of them), raw, then
// the pilot's value of each flight control that reads one of them; "" when
// none changed.
std::string LivePanel::vars_message(std::uint64_t since_frame) {
  std::vector<std::pair<std::uint32_t, double>> values;
  std::set<std::uint32_t> tokens_sent;
  for (const auto& [token, frame] : changed_in_frame_) {
    if (since_frame != 0 && frame <= since_frame) continue;
    values.emplace_back(token, last_values_.at(token));
    tokens_sent.insert(token);
  }
  if (values.empty() && since_frame != 0) return "";
  std::vector<std::pair<std::uint32_t, double>> pilot;
  for (const FlightControl& c : flight_controls()) {
    bool reads = false;
    for (std::uint32_t token : tokens_sent) reads = reads || host::pilot_reads(*c.variable, token);
    if (reads) pilot.emplace_back(c.token, control_value(panel_->host().sim(), c));
  }
  return live::vars_message(values, pilot);
}

}  // namespace live
