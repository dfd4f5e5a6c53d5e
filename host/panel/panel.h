// A panel: the windows of a panel configuration with their gauges placed in a
// host, drawn to images, and clicked at window points.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/panel/panel_config.h"
#include "host/core/draw_elements.h"
#include "render/fonts.h"
#include "host/core/image_cache.h"
#include "render/lighting.h"

namespace host {

struct PlacedGauge {
  const WindowConfig* window = nullptr;
  const GaugePlacement* config = nullptr;
  GaugeInstance* instance = nullptr;
  std::unique_ptr<render::GaugeDrawer> drawer;
  render::Placement at;       // corner and scale in the window
  int width = 0, height = 0;  // placed size in pixels
};

// Where a window point falls on a gauge.
struct GaugeHit {
  PlacedGauge* gauge = nullptr;
  int x = 0, y = 0;  // gauge pixels
};

class Panel {
 public:
  // Loads the modules and places every gauge of every window; declares the
  // windows with their shown state. Errors name the configuration's line.
  Panel(Host& host, PanelConfig config);
  // Removes its gauges from the host.
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  const PanelConfig& config() const { return config_; }
  Host& host() { return *host_; }
  std::vector<std::unique_ptr<PlacedGauge>>& gauges() { return gauges_; }

  // One host frame of every gauge, or of one window's gauges, without
  // drawing: the windows are drawn later from the state the frame left.
  void update_all();
  void update_window(std::uint32_t ident);
  void update(PlacedGauge& g);
  // One host frame of a window's gauges, each drawn into the window between
  // its gauge callbacks 10 and 11; the commands, or the commands run on a
  // canvas of the window's size.
  void frame_window(std::uint32_t ident, render::DrawList& list);
  void frame_window(std::uint32_t ident, render::Canvas& canvas);

  // Draws a window as its gauges' last frame left them into a canvas of its
  // size (or larger; the rest is left).
  void draw_window(std::uint32_t ident, render::Canvas& canvas);
  // The commands that draw_window runs, for another executor.
  void record_window(std::uint32_t ident, render::DrawList& list);
  render::Image render_window(std::uint32_t ident);

  // The topmost gauge of the window under a window point, and the gauge
  // point there; gauge null if none.
  GaugeHit gauge_at(std::uint32_t ident, int x, int y);
  // Mouse input at window points: the topmost gauge with a mouse area under
  // the point takes it at the gauge point there.
  MouseResult press(std::uint32_t ident, int x, int y);
  MouseResult drag_to(int x, int y);  // window point of the window last pressed
  void release() { host_->release(); }

  // The first placement of MODULE!GAUGE in the configuration's order.
  PlacedGauge* find(const std::string& module, const std::string& gauge);

  // The simulator's current selection, for string highlights.
  void set_selection(std::uint32_t id);
  // The light outside; the panel lights are the simulator's (token 10).
  void set_light(render::LightLevel level) { light_ = level; }
  render::LightLevel light() const { return light_; }
  // The light the panel is seen in now.
  render::Lighting lighting() const;
  // What the gauges are seen under now: the light, the host's failed keys
  // and its tick count.
  render::Conditions conditions() const;
  // Bitmaps at the gauges' scales, and their shaded copies.
  render::ImageCache& images() { return images_; }

  // A window's background bitmap (file=) at the window's size; null if none.
  const render::Image* background(const WindowConfig& w) const;

 private:
  void place_all();
  void load_background(const WindowConfig& w);
  const WindowConfig& window(std::uint32_t ident) const;
  // The window's colour and background bitmap; returns the window's area.
  render::PixelRect record_window_ground(const WindowConfig& w, render::DrawList& list);
  LoadedModule& module(const std::string& name, int line);

  Host* host_;
  PanelConfig config_;
  render::ImageCache images_;
  render::FontLibrary fonts_;
  std::vector<std::unique_ptr<PlacedGauge>> gauges_;
  PlacedGauge* pressed_ = nullptr;
  // Window backgrounds (file=) at their window's size, by window.
  std::map<const WindowConfig*, render::Image> backgrounds_;
  render::LightLevel light_ = render::LightLevel::kDay;
  render::DrawList list_;  // kept between frames, so that drawing reuses its storage
};

}  // namespace host
