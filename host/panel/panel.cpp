#include "host/panel/panel.h"

#include <cmath>
#include <stdexcept>

#include "frame/sim_vars.h"
#include "host/core/safe_convert.h"
#include "host/panel/panel_files.h"
#include "render/resample.h"

namespace host {
namespace {

int floor_div(double v) { return to_int_clamped(std::floor(v)); }

bool covers(const PlacedGauge& g, int x, int y) {
  return x >= g.at.x && y >= g.at.y && x < g.at.x + g.width && y < g.at.y + g.height;
}

// The gauge pixel under a window pixel's centre.
int gauge_x(const PlacedGauge& g, int x) { return floor_div((x + 0.5 - g.at.x) / g.at.scale_x); }
int gauge_y(const PlacedGauge& g, int y) { return floor_div((y + 0.5 - g.at.y) / g.at.scale_y); }

}  // namespace

Panel::Panel(Host& host, PanelConfig config) : host_(&host), config_(std::move(config)) {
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
    host_->windows().declare(w.ident, w.shown);
    if (!w.background_file.empty()) load_background(w);
    for (const GaugePlacement& p : w.gauges) {
      auto where = [&] { return config_.source + ":" + std::to_string(p.line) + ": "; };
      LoadedModule& m = module(p.name.module, p.line);
      auto placed = std::make_unique<PlacedGauge>();
      placed->window = &w;
      placed->config = &p;
      try {
        placed->instance = &host_->place_gauge(m, p.name.gauge);
        gauges_.push_back(std::move(placed));  // from here the panel removes it again
        gauges_.back()->drawer =
            std::make_unique<render::GaugeDrawer>(*gauges_.back()->instance, images_, fonts_);
      } catch (const std::runtime_error& e) {  // HostError, and faults in bitmaps
        throw HostError(where() + e.what());
      }
      PlacedGauge* placed_gauge = gauges_.back().get();
      const int nw = placed_gauge->drawer->native_width(),
                nh = placed_gauge->drawer->native_height();
      if (nw <= 0 || nh <= 0)
        throw HostError(where() + format_gauge_name(p.name) + " has no background bitmap");
      const GaugeSize size =
          placed_gauge_size(p, placed_gauge->instance->header()->default_width_mm, nw, nh);
      placed_gauge->width = size.width;
      placed_gauge->height = size.height;
      placed_gauge->at = render::Placement{p.x, p.y, double(placed_gauge->width) / nw,
                                           double(placed_gauge->height) / nh};
    }
  }
}

void Panel::load_background(const WindowConfig& w) {
  const render::Image image = read_panel_bitmap(config_, w);
  if (image.width() == w.width && image.height() == w.height)
    backgrounds_.emplace(&w, image);
  else  // stretched to the design size
    backgrounds_.emplace(&w, render::resample(image, double(w.width) / image.width(),
                                              double(w.height) / image.height()));
}

Panel::~Panel() {
  for (auto& g : gauges_)
    if (g->instance) host_->remove_gauge(*g->instance);
}

LoadedModule& Panel::module(const std::string& name, int line) {
  for (auto& m : host_->modules())
    if (m->name() == name) return *m;
  try {
    return host_->load_module(panel_module_path(config_, host_->gauges_dir, name));
  } catch (const HostError& e) {
    throw HostError(config_.source + ":" + std::to_string(line) + ": " + e.what());
  }
}

const WindowConfig& Panel::window(std::uint32_t ident) const {
  if (const WindowConfig* w = config_.window(ident)) return *w;
  throw HostError(config_.source + ": no window with ident " + std::to_string(ident));
}

void Panel::update(PlacedGauge& g) { host_->frame(*g.instance); }

void Panel::update_all() {
  for (auto& g : gauges_) update(*g);
}

void Panel::update_window(std::uint32_t ident) {
  for (auto& g : gauges_)
    if (g->window->ident == ident) update(*g);
}

void Panel::draw_window(std::uint32_t ident, render::Canvas& canvas) {
  list_.clear();
  record_window(ident, list_);
  render::execute(list_, canvas);
}

void Panel::frame_window(std::uint32_t ident, render::Canvas& canvas) {
  list_.clear();
  frame_window(ident, list_);
  render::execute(list_, canvas);
}

void Panel::frame_window(std::uint32_t ident, render::DrawList& list) {
  const WindowConfig& w = window(ident);
  const render::PixelRect area = record_window_ground(w, list);
  for (auto& g : gauges_)
    if (g->window == &w)
      host_->frame(*g->instance, [&](GaugeInstance&) {
        g->drawer->conditions = conditions();
        g->drawer->record(list, area, g->at);
      });
}

void Panel::record_window(std::uint32_t ident, render::DrawList& list) {
  const WindowConfig& w = window(ident);
  const render::PixelRect area = record_window_ground(w, list);
  const render::Conditions seen = conditions();
  for (auto& g : gauges_)
    if (g->window == &w) {
      g->drawer->conditions = seen;
      g->drawer->record(list, area, g->at);
    }
}

render::Conditions Panel::conditions() const {
  return render::Conditions{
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

render::PixelRect Panel::record_window_ground(const WindowConfig& w, render::DrawList& list) {
  const render::PixelRect area{0, 0, w.width, w.height};
  render::DrawCommand background;
  background.clip = area;
  const render::Shade shade = render::ground_shade(lighting());
  background.colour = render::apply(shade, w.background);
  list.push_back(std::move(background));
  if (auto it = backgrounds_.find(&w); it != backgrounds_.end()) {
    render::DrawCommand c;
    c.kind = render::DrawCommand::Kind::kImage;
    c.clip = area;
    c.image = images_.shaded(&it->second, shade);
    list.push_back(std::move(c));
  }
  return area;
}

render::Image Panel::render_window(std::uint32_t ident) {
  const WindowConfig& w = window(ident);
  render::Image image(w.width, w.height);
  render::Canvas canvas = image.canvas();
  draw_window(ident, canvas);
  return image;
}

GaugeHit Panel::gauge_at(std::uint32_t ident, int x, int y) {
  for (auto it = gauges_.rbegin(); it != gauges_.rend(); ++it) {
    PlacedGauge& g = **it;
    if (g.window->ident != ident) continue;
    if (covers(g, x, y)) return GaugeHit{&g, gauge_x(g, x), gauge_y(g, y)};
  }
  return {};
}

MouseResult Panel::press(std::uint32_t ident, int x, int y) {
  window(ident);
  pressed_ = nullptr;
  for (auto it = gauges_.rbegin(); it != gauges_.rend(); ++it) {
    PlacedGauge& g = **it;
    if (g.window->ident != ident) continue;
    if (!covers(g, x, y)) continue;
    MouseResult r = host_->press(*g.instance, gauge_x(g, x), gauge_y(g, y));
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
  return host_->drag_to(gauge_x(g, x), gauge_y(g, y));
}

PlacedGauge* Panel::find(const std::string& module, const std::string& gauge) {
  for (auto& g : gauges_)
    if (g->config->name == GaugeName{module, gauge}) return g.get();
  return nullptr;
}

void Panel::set_selection(std::uint32_t id) {
  for (auto& g : gauges_) g->drawer->selection = id;
}

}  // namespace host
