// The scene every benchmark measures: the default panel in the cruise flight
// state, its modules and panel files found wherever the benchmark is started
// (PANEL_GAUGES_DIR, else the gauges folder of the build the benchmark
// belongs to); PANEL_FLIGHT_STATE names another scenario for the state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/panel/panel.h"
#include "render/draw_list.h"

namespace bench_peer {
class CairoPeer;
}

namespace bench_scene {

// $PANEL_GAUGES_DIR, else the build's gauges folder beside this program's.
std::string gauges_dir();

struct Scene {
  Scene();
  host::Host host;
  std::unique_ptr<host::Panel> panel;
  host::WindowKey main = 0;  // the main window's key
  // The main window at 100%, as renders and the live panel's first picture draw it.
  std::unique_ptr<host::PanelPicture> picture;
};

// The scene, built once.
Scene& scene();

// The whole main window drawn anew by our drawing, from the gauges'
// drawings that the last frame recorded.
void draw_main_window(Scene& s);

// The same window drawn by cairo from the same commands.
class CairoMainWindow {
 public:
  explicit CairoMainWindow(Scene& s);
  ~CairoMainWindow();
  void draw();

 private:
  Scene* scene_;
  std::unique_ptr<bench_peer::CairoPeer> peer_;
  render::DrawList list_;
};

}  // namespace bench_scene
