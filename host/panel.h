// A panel: the windows of a panel configuration with their gauges placed in a
// host, drawn to images, and clicked at window points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel_config.h"
#include "host/render/draw_elements.h"
#include "host/render/fonts.h"
#include "host/render/image_cache.h"

namespace host {

// The panel's own labels, drawn on a window's background.
inline constexpr double kPanelLabelPixels = 15;
inline constexpr render::Rgba kPanelLabelColour{225, 225, 215, 255};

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

  // One update of every gauge (gauge callbacks 6 and 7, element callbacks,
  // needle turn limits) and its draw step; or of one window's gauges.
  void update_all();
  void update_window(std::uint32_t ident);
  void update(PlacedGauge& g);

  // Draws a window into a canvas of its size (or larger; the rest is left).
  void draw_window(std::uint32_t ident, render::Canvas& canvas);
  // The commands that draw_window runs, for another executor.
  void record_window(std::uint32_t ident, render::DrawList& list);
  render::Image render_window(std::uint32_t ident);

  // The topmost gauge of the window under a window point, and the gauge
  // point there; gauge null if none.
  GaugeHit gauge_at(std::uint32_t ident, int x, int y);
  // Mouse input at window points: the topmost gauge with a mouse area under
  // the point takes it.
  MouseResult press(std::uint32_t ident, int x, int y);
  MouseResult drag_to(int x, int y);  // window point of the window last pressed
  void release() { host_->release(); }

  // The first placement of MODULE!GAUGE in the configuration's order.
  PlacedGauge* find(const std::string& module, const std::string& gauge);

  // The simulator's current selection, for string highlights.
  void set_selection(std::uint32_t id);

 private:
  void place_all();
  const WindowConfig& window(std::uint32_t ident) const;
  LoadedModule& module(const std::string& name, int line);

  Host* host_;
  PanelConfig config_;
  render::ImageCache images_;
  render::FontLibrary fonts_;
  std::vector<std::unique_ptr<PlacedGauge>> gauges_;
  PlacedGauge* pressed_ = nullptr;
  render::DrawList list_;  // kept between frames, so that drawing reuses its storage
};

}  // namespace host
