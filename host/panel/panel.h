// A panel: the session of a panel configuration. Its windows with their
// gauges placed in a host; every input as a command (panel_command.h); its
// own time (panel_time.h); and the one frame loop, which runs the gauges of
// the windows in view and records their drawings for the compositor
// (panel_picture.h) that puts each window together.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/core/draw_elements.h"
#include "host/core/host.h"
#include "host/core/image_cache.h"
#include "host/panel/gauge_changes.h"
#include "host/panel/panel_command.h"
#include "host/panel/panel_config.h"
#include "host/panel/panel_picture.h"
#include "host/panel/panel_time.h"
#include "render/fonts.h"
#include "render/lighting.h"

namespace host {

struct PlacedGauge {
  const WindowConfig* window = nullptr;
  const GaugePlacement* config = nullptr;
  GaugeInstance* instance = nullptr;
  std::unique_ptr<host::GaugeDrawer> drawer;
  host::Placement at;         // corner and scale in the window
  int width = 0, height = 0;  // placed size in pixels
};

// Where a window point falls on a gauge.
struct GaugeHit {
  PlacedGauge* gauge = nullptr;
  int x = 0, y = 0;  // gauge pixels
};

// Which gauges a frame runs: those of the windows shown (a running panel);
// those of every window of the configuration (a render draws them all,
// shown or not); or those and the gauges placed on their own (a scenario's
// frame: every gauge it has).
enum class FrameScope { kShownWindows, kEveryWindow, kEveryGauge };

struct FrameRequest {
  FrameScope scope = FrameScope::kShownWindows;
  // The pictures whose gauge drawings the frame records (a gauge's drawing
  // is recorded again only when it changed); none, and the frame only runs
  // the gauges.
  std::span<PanelPicture* const> pictures = {};
};

struct FrameResult {
  std::vector<std::size_t> changed;  // gauges whose drawing changed, in frame order
  std::set<WindowKey> shown;         // windows shown after the frame
};

// A gauge moved or resized in place, and where it was (window units).
struct GaugeMove {
  std::size_t gauge = 0;  // index into Panel::gauges()
  host::Placement was;
};
// What a rearrangement in place changed in the pictures.
struct Rearranged {
  std::vector<GaugeMove> moved;
  std::vector<std::uint32_t> windows;  // drawn whole: their colour changed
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

  // Carries out one input; a press or drag returns what the mouse routing
  // did, other commands nothing. A value the panel refuses is returned as
  // its reason, and changes nothing.
  struct Ran {
    MouseResult mouse = {};
    std::optional<std::string> refused = {};
  };
  Ran run(const PanelCommand& command);

  // The panel's time moves on to `now_s` (a steady clock): the tick count
  // follows it at kTicksPerSecond, the clock runs in whole seconds, a held
  // repeat area repeats. A running panel's frame starts with it (after the
  // inputs that came from outside, before those that move by the panel's
  // time); a render or a scenario leaves the time standing.
  void move_time(double now_s);
  // The one frame loop: one host frame of each gauge in scope, in the configuration's order, with
  // callbacks 6 and 7 around its update and 10 and 11 around the recording of its drawing into each
  // picture; a window that a gauge shows during the frame gets its gauges'
  // frames in a further pass. Returns the gauges whose drawing changed (the
  // dirty rectangles of the pictures) and the windows shown.
  FrameResult frame(const FrameRequest& request = {});
  const PanelTime& time() const { return time_; }
  // Takes an edited arrangement of the same windows and gauges in place:
  // gauges moved or resized, window keys that place nothing (title, start
  // state, position on the screen, colour). The gauges keep running; what
  // changed in the pictures is returned. Nothing, and nothing changed, when
  // the edit needs the panel placed anew (windows or gauges added or
  // removed, a window's size or bitmap changed).
  std::optional<Rearranged> rearrange(const PanelConfig& edited);
  // Goes on from another panel's time (an arranged panel that replaces it);
  // nothing is held.
  void continue_time(const PanelTime& time);
  // From now on the panel's time stands still (PanelTime::stopped).
  void stop_time() { time_.stopped = true; }
  // The windows of the configuration shown now.
  std::set<WindowKey> shown_windows() const;

  // A window as its gauges' last frame left them, put together at 100% by
  // the compositor; no gauge runs.
  render::Image render_window(WindowKey ident);

  // The topmost gauge of the window under a window point, and the gauge
  // point there; gauge null if none.
  GaugeHit gauge_at(WindowKey ident, int x, int y);
  // Mouse input at window points: the topmost gauge with a mouse area under
  // the point takes it at the gauge point there.
  MouseResult press(WindowKey ident, int x, int y);
  MouseResult drag_to(int x, int y);  // window point of the window last pressed
  void release();

  // A gauge placed on its own, in no window (a scenario's `place`): a frame
  // of scope kEveryGauge runs it after the windows' gauges; it is drawn into
  // no picture. The panel removes it with its own.
  GaugeInstance& place_loose(const std::string& module, const std::string& gauge);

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
  host::Conditions conditions() const;
  // Bitmaps at the gauges' scales, and their shaded copies.
  host::ImageCache& images() { return images_; }

  // A window's background bitmap (file=) at the window's size; null if none.
  const render::Image* background(const WindowConfig& w) const;

 private:
  void place_all();
  // The gauge's place and size in its window from its placement.
  void fit(PlacedGauge& placed, const std::string& where);
  void load_background(const WindowConfig& w);
  const WindowConfig& window(WindowKey ident) const;
  LoadedModule& module(const std::string& name, int line);
  // A press made: whether it holds an area that repeats by the panel's time,
  // counted from when the press was received.
  void press_held(const MouseResult& r, bool at_window, std::optional<double> received_s);

  Host* host_;
  PanelConfig config_;
  host::ImageCache images_;
  render::FontLibrary fonts_;
  std::vector<std::unique_ptr<PlacedGauge>> gauges_;
  std::vector<GaugeInstance*> loose_;  // in the order placed
  PlacedGauge* pressed_ = nullptr;
  // Window backgrounds (file=) at their window's size, by window.
  std::map<const WindowConfig*, render::Image> backgrounds_;
  render::LightLevel light_ = render::LightLevel::kDay;
  PanelTime time_;
  // Whether the held press was made at a window point (else at a gauge
  // point), for the frame of drag points.
  bool held_at_window_ = false;
  GaugeChanges changes_;
};

}  // namespace host
