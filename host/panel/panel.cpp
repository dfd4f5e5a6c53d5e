/*
 * Runs a panel session. The constructor loads modules and places every configured gauge in the
 * host, and run dispatches each input command. move_time advances ticks, the clock and held
 * repeats, and frame runs the gauges of the windows in scope and records changed drawings into
 * pictures. PlacedGauge holds pointers into config_'s windows and placements, and backgrounds_ is
 * keyed by window pointers, so rearrange edits those vectors in place. gauges_ follows
 * configuration order, and that order fixes frame order and the gauge indexes used by changes_ and
 * the pictures.
 */
#include "host/panel/panel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <variant>

#include "frame/sim_units.h"
#include "frame/sim_vars.h"
#include "host/core/safe_convert.h"
#include "host/core/variables.h"
#include "host/panel/panel_files.h"
#include "render/resample.h"

namespace host {
namespace {

// Uses floor rather than truncation, so a point just left of a gauge's corner maps below 0, not to
// 0.
int floor_div(double v) { return to_int_clamped(std::floor(v)); }

// The bounds are half-open: a gauge at x 10 and width 20 covers window columns 10 through 29.
bool covers(const PlacedGauge& g, int x, int y) {
  return x >= g.at.x && y >= g.at.y && x < g.at.x + g.width && y < g.at.y + g.height;
}

// The gauge pixel under a window pixel's centre.
int gauge_x(const PlacedGauge& g, int x) { return floor_div((x + 0.5 - g.at.x) / g.at.scale_x); }
// Works like gauge_x on the vertical axis. With corner y 10 and scale 2, row 13 has centre 13.5,
// giving (13.5-10)/2 = 1.75 and gauge row 1.
int gauge_y(const PlacedGauge& g, int y) { return floor_div((y + 0.5 - g.at.y) / g.at.scale_y); }

}  // namespace

Panel::Panel(Host& host, PanelConfig config) : host_(&host), config_(std::move(config)) {
  // Each gauge enters gauges_ right after the host places it, so this cleanup reaches every gauge
  // placed so far, even one whose drawer or fit failed.
  try {
    place_all();
  } catch (...) {
    // No half-built panel stays in the host.
    for (auto& g : gauges_) host_->remove_gauge(*g->instance);
    throw;
  }
}

void Panel::place_all() {
  for (const WindowConfig& w : config_.windows) {
    host_->windows().declare(w.key, w.shown);
    if (!w.background_file.empty()) load_background(w);
    for (const GaugePlacement& p : w.gauges) {
      auto where = [&] { return config_.source + ":" + std::to_string(p.line) + ": "; };
      // A module the host has already loaded is reused by its name.
      LoadedModule& m = module(p.name.module, p.line);
      auto placed = std::make_unique<PlacedGauge>();
      placed->window = &w;
      placed->config = &p;
      try {
        placed->instance = &host_->place_gauge(m, p.name.gauge);
        gauges_.push_back(std::move(placed));  // from here the panel removes it again
        gauges_.back()->drawer =
            std::make_unique<host::GaugeDrawer>(*gauges_.back()->instance, images_, fonts_);
      } catch (const std::runtime_error& e) {  // HostError, and faults in bitmaps
        // The error gains the configuration file and the placement's line.
        throw HostError(where() + e.what());
      }
      // fit runs after the push, so if it throws, the constructor still removes this gauge.
      fit(*gauges_.back(), where());
    }
  }
}

void Panel::fit(PlacedGauge& placed, const std::string& where) {
  const GaugePlacement& p = *placed.config;
  const int nw = placed.drawer->native_width(), nh = placed.drawer->native_height();
  // A zero native size would make the scales below divide by zero.
  if (nw <= 0 || nh <= 0)
    throw HostError(where + format_gauge_name(p.name) + " has no background bitmap");
  const GaugeSize size = placed_gauge_size(p, placed.instance->header()->default_width_mm, nw, nh);
  placed.width = size.width;
  placed.height = size.height;
  // Scale is placed size over native size: a gauge 100 pixels wide natively, placed at 150, gets
  // scale_x 1.5.
  placed.at = host::Placement{p.x, p.y, double(placed.width) / nw, double(placed.height) / nh};
}

std::optional<Rearranged> Panel::rearrange(const PanelConfig& edited) {
  // Every structural check runs before anything is modified, so a nullopt result leaves the panel
  // untouched.
  if (edited.windows.size() != config_.windows.size()) return std::nullopt;
  for (std::size_t i = 0; i < edited.windows.size(); ++i) {
    const WindowConfig &now = config_.windows[i], &next = edited.windows[i];
    if (next.ident != now.ident || next.width != now.width || next.height != now.height ||
        next.background_file != now.background_file || next.gauges.size() != now.gauges.size())
      return std::nullopt;
    for (std::size_t j = 0; j < next.gauges.size(); ++j)
      if (!(next.gauges[j].name == now.gauges[j].name)) return std::nullopt;
  }
  Rearranged changed;
  // This runs as an index into gauges_, which lists the gauges window by window, in the same order
  // as the configuration.
  std::size_t placed = 0;
  for (std::size_t i = 0; i < edited.windows.size(); ++i) {
    WindowConfig& w = config_.windows[i];
    const WindowConfig& next = edited.windows[i];
    // The window's background is compared as a whole; any difference lists the window for a full
    // redraw.
    if (!(w.background == next.background)) changed.windows.push_back(w.ident);
    // Assigned element by element, so that the gauges' pointers into the
    // configuration stay good.
    std::vector<GaugePlacement> gauges = std::move(w.gauges);
    w = next;
    for (std::size_t j = 0; j < gauges.size(); ++j) gauges[j] = next.gauges[j];
    w.gauges = std::move(gauges);
    for (std::size_t j = 0; j < w.gauges.size(); ++j, ++placed) {
      PlacedGauge& g = *gauges_[placed];
      const host::Placement was = g.at;
      fit(g, config_.source + ":" + std::to_string(w.gauges[j].line) + ": ");
      // Only a changed corner or scale counts as a move; a gauge refitted to the same placement is
      // not reported.
      if (g.at.x != was.x || g.at.y != was.y || g.at.scale_x != was.scale_x ||
          g.at.scale_y != was.scale_y)
        changed.moved.push_back({placed, was});
    }
  }
  return changed;
}

void Panel::load_background(const WindowConfig& w) {
  const render::Image image = read_panel_bitmap(config_, w);
  // A bitmap already at the window's size is stored as is. Otherwise it is resampled by per-axis
  // factors: a 400x300 bitmap in an 800x600 window uses 2 and 2.
  if (image.width() == w.width && image.height() == w.height)
    backgrounds_.emplace(&w, image);
  else  // stretched to the design size
    backgrounds_.emplace(&w, render::resample(image, double(w.width) / image.width(),
                                              double(w.height) / image.height()));
}

Panel::~Panel() {
  for (auto& g : gauges_)
    if (g->instance) host_->remove_gauge(*g->instance);
  // Loose gauges are removed after the window gauges, in the order they were placed.
  for (GaugeInstance* g : loose_) host_->remove_gauge(*g);
}

GaugeInstance& Panel::place_loose(const std::string& module, const std::string& gauge) {
  GaugeInstance& placed = host_->place_gauge(module, gauge);
  loose_.push_back(&placed);
  return placed;
}

LoadedModule& Panel::module(const std::string& name, int line) {
  for (auto& m : host_->modules())
    if (m->name() == name) return *m;
  try {
    return host_->load_module(panel_module_path(config_, host_->gauges_dir, name));
  } catch (const HostError& e) {
    // A load failure is reported at the configuration line of the gauge that needed the module.
    throw HostError(config_.source + ":" + std::to_string(line) + ": " + e.what());
  }
}

const WindowConfig& Panel::window(WindowKey ident) const {
  if (const WindowConfig* w = config_.window(ident)) return *w;
  throw HostError(config_.source + ": no window " + window_key_text(ident));
}

void Panel::continue_time(const PanelTime& time) {
  time_ = time;
  // A press held in the other panel does not carry over, so no repeat fires until a press is made
  // here.
  time_.held = false;
}

void Panel::move_time(double now_s) {
  // The first call fixes the start; elapsed time, tick totals and clock seconds are all measured
  // from it.
  if (!time_.started) {
    time_.started = true;
    time_.start_s = now_s;
  }
  time_.now_s = now_s;
  // now_s is still updated, so a press made while stopped takes the current time, but ticks, the
  // clock and repeats stand.
  if (time_.stopped) return;
  Simulator& sim = host_->sim();
  // max keeps elapsed time from going negative if now_s reads earlier than the start.
  const double elapsed = std::max(0.0, now_s - time_.start_s);

  // Ticks are derived from the total elapsed time rather than summed per call, so rounding never
  // builds up. At 1.26 s and a rate of 10, floor gives 12; with 10 done, 2 more are advanced.
  const long long ticks = static_cast<long long>(std::floor(elapsed * kTicksPerSecond));
  if (ticks > time_.ticks_done) {
    sim.advance_ticks(static_cast<double>(ticks - time_.ticks_done));
    time_.ticks_done = ticks;
  }

  // The clock runs in whole seconds from whatever time it was set to.
  const long long seconds = static_cast<long long>(std::floor(elapsed));
  // Each whole second steps the clock once, so a long gap between calls advances it several
  // seconds in one call.
  for (; time_.clock_seconds_done < seconds; ++time_.clock_seconds_done) {
    // The current values are read on every step, so a clock set by a command continues from the
    // time it was set to.
    double s = sim.get(gauge::var::kClockSecond) + 1, m = sim.get(gauge::var::kClockMinute),
           h = sim.get(gauge::var::kClockHour);
    // At second 59 of minute 59, both wrap to 0 and the hour rises by one; the hour wraps to 0 at
    // kClockHours.
    if (s >= gauge::units::kSecondsPerMinute) s = 0, m += 1;
    if (m >= gauge::units::kMinutesPerHour) m = 0, h += 1;
    if (h >= gauge::units::kClockHours) h = 0;
    sim.set(gauge::var::kClockSecond, s);
    sim.set(gauge::var::kClockMinute, m);
    sim.set(gauge::var::kClockHour, h);
  }

  if (time_.held && time_.now_s >= time_.next_repeat_s) {
    host_->repeat();
    // The next repeat stays on the press's grid: the first one after now.
    const double missed = std::floor((time_.now_s - time_.next_repeat_s) / kRepeatIntervalSeconds);
    time_.next_repeat_s += (missed + 1) * kRepeatIntervalSeconds;
  }
}

std::set<WindowKey> Panel::shown_windows() const {
  std::set<WindowKey> shown;
  for (const WindowConfig& w : config_.windows)
    if (host_->windows().is_shown(w.key)) shown.insert(w.key);
  return shown;
}

FrameResult Panel::frame(const FrameRequest& request) {
  FrameResult result;
  std::set<WindowKey> framed, in_scope;
  // Scope is taken again after each pass, because a gauge can show another window during its
  // frame.
  auto scope = [&] {
    if (request.scope == FrameScope::kShownWindows) return shown_windows();
    // kEveryWindow, kEveryGauge
    std::set<WindowKey> all;
    for (const WindowConfig& w : config_.windows) all.insert(w.key);
    return all;
  };
  in_scope = scope();
  // Each pass goes on only if it added a new window, so windows.size()+1 passes are enough.
  for (std::size_t pass = 0; pass <= config_.windows.size(); ++pass) {
    for (std::size_t i = 0; i < gauges_.size(); ++i) {
      const WindowKey ident = gauges_[i]->window->key;
      // A window's gauges run once per call, even when the window stays in scope across passes.
      if (!in_scope.count(ident) || framed.count(ident)) continue;
      host_->frame(*gauges_[i]->instance, [&](GaugeInstance&) {
        // Without pictures the change check is skipped, and changes_ keeps its last recorded
        // state.
        if (request.pictures.empty()) return;
        const bool differs = changes_.check(i, gauges_.size(), *gauges_[i]->instance, conditions());
        if (differs) result.changed.push_back(i);
        for (PanelPicture* picture : request.pictures)
          if (differs || !picture->has_gauge(i)) picture->record_gauge(i);
      });
    }
    framed.insert(in_scope.begin(), in_scope.end());
    in_scope = scope();
    // includes needs sorted ranges, which std::set provides.
    if (std::includes(framed.begin(), framed.end(), in_scope.begin(), in_scope.end())) break;
  }
  if (request.scope == FrameScope::kEveryGauge)
    for (GaugeInstance* g : loose_) host_->frame(*g);
  result.shown = shown_windows();
  return result;
}

Panel::Ran Panel::run(const PanelCommand& command) {
  struct Run {
    Panel& p;
    Ran operator()(const PressCommand& c) {
      const MouseResult r = p.press(c.window_ident, c.x, c.y);
      // A window press sets held_at_window_, so later drags go through the pressed gauge's
      // placement.
      p.press_held(r, true, c.received_s);
      return {.mouse = r};
    }
    Ran operator()(const PressGaugeCommand& c) {
      const MouseResult r = p.host_->press(*c.gauge, c.x, c.y);
      p.press_held(r, false, c.received_s);
      return {.mouse = r};
    }
    Ran operator()(const DragCommand& c) {
      // Drags follow the kind of the last press: window points through the panel, gauge points
      // straight to the host.
      return {.mouse = p.held_at_window_ ? p.drag_to(c.x, c.y) : p.host_->drag_to(c.x, c.y)};
    }
    Ran operator()(const ReleaseCommand&) {
      p.release();
      return {};
    }
    Ran operator()(const RepeatCommand&) { return {.mouse = p.host_->repeat()}; }
    Ran operator()(const OpenWindowCommand& c) {
      p.host_->windows().open(c.ident);
      return {};
    }
    Ran operator()(const CloseWindowCommand& c) {
      p.host_->windows().close(c.ident);
      return {};
    }
    Ran operator()(const SetVariableCommand& c) {
      p.host_->sim().set(c.token, c.value);
      return {};
    }
    Ran operator()(const SetCodeCommand& c) {
      p.host_->sim().set_code(c.token, c.code);
      return {};
    }
    Ran operator()(const SetPilotValueCommand& c) {
      const Variable* v = variable(c.token);
      if (!v) return {.refused = "no variable " + std::to_string(c.token)};
      // set_pilot_value's result is passed back as the refusal reason.
      return {.refused = set_pilot_value(p.host_->sim(), *v, c.pilot_value)};
    }
    Ran operator()(const LightCommand& c) {
      p.set_light(c.level);
      return {};
    }
    Ran operator()(const SelectCommand& c) {
      p.set_selection(c.id);
      return {};
    }
    Ran operator()(const FailCommand& c) {
      // Inserting an already failed key, or erasing one that is not failed, changes nothing.
      if (c.failed)
        p.host_->failed_keys.insert(c.key);
      else
        p.host_->failed_keys.erase(c.key);
      return {};
    }
    Ran operator()(const TickCommand& c) {
      p.host_->sim().advance_ticks(c.ticks);
      return {};
    }
  };
  return std::visit(Run{*this}, command);
}

void Panel::press_held(const MouseResult& r, bool at_window, std::optional<double> received_s) {
  held_at_window_ = at_window;
  // Repeats are armed only when the press hit a mouse area.
  time_.held = r.hit;
  // The server's clock is trusted, but a time that is no time counts as now.
  const double pressed_s = received_s && std::isfinite(*received_s) ? *received_s : time_.now_s;
  // The first repeat comes kRepeatDelaySeconds after the press; later ones follow at
  // kRepeatIntervalSeconds from there.
  time_.next_repeat_s = pressed_s + kRepeatDelaySeconds;
}

void Panel::release() {
  host_->release();
  time_.held = false;
}

host::Conditions Panel::conditions() const {
  return host::Conditions{
      .lighting = lighting(), .failed_keys = &host_->failed_keys, .ticks = host_->sim().ticks()};
}

render::Lighting Panel::lighting() const {
  return render::Lighting{.level = light_,
                          .panel_lights = host_->sim().get(gauge::var::kPanelLights) != 0};
}

const render::Image* Panel::background(const WindowConfig& w) const {
  auto it = backgrounds_.find(&w);
  return it == backgrounds_.end() ? nullptr : &it->second;
}

render::Image Panel::render_window(WindowKey ident) {
  // Called for its check alone: an unknown window throws before any picture is built.
  window(ident);
  PanelPicture picture(*this, 100);
  picture.draw_window(ident);
  return *picture.window_image(ident);
}

GaugeHit Panel::gauge_at(WindowKey ident, int x, int y) {
  // Later gauges in configuration order lie on top, so the search runs from the back.
  for (auto it = gauges_.rbegin(); it != gauges_.rend(); ++it) {
    PlacedGauge& g = **it;
    if (g.window->key != ident) continue;
    if (covers(g, x, y)) return GaugeHit{&g, gauge_x(g, x), gauge_y(g, y)};
  }
  return {};
}

MouseResult Panel::press(WindowKey ident, int x, int y) {
  window(ident);
  // Cleared first, so a press that hits nothing leaves no gauge for drags to follow.
  pressed_ = nullptr;
  for (auto it = gauges_.rbegin(); it != gauges_.rend(); ++it) {
    PlacedGauge& g = **it;
    if (g.window->key != ident) continue;
    if (!covers(g, x, y)) continue;
    MouseResult r = host_->press(*g.instance, gauge_x(g, x), gauge_y(g, y));
    // A covering gauge without a mouse area at that point lets the press fall through to gauges
    // beneath.
    if (r.hit) {
      pressed_ = &g;
      return r;
    }
  }
  return {};
}

MouseResult Panel::drag_to(int x, int y) {
  if (!pressed_) return {};
  const PlacedGauge& g = *pressed_;
  // Drag points are mapped through the pressed gauge's placement even outside its bounds, so gauge
  // coordinates can be negative.
  return host_->drag_to(gauge_x(g, x), gauge_y(g, y));
}

PlacedGauge* Panel::find(const std::string& module, const std::string& gauge) {
  for (auto& g : gauges_)
    if (g->config->name == GaugeName{module, gauge}) return g.get();
  return nullptr;
}

void Panel::set_selection(std::uint32_t id) {
  // Every drawer gets the same selection id.
  for (auto& g : gauges_) g->drawer->selection = id;
}

}  // namespace host
