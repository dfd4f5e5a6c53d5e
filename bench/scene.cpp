/*
 * Builds the scene the benchmarks measure, once. It finds the gauge modules and loads the default
 * panel. It makes a 100% picture and runs a flight-state scenario with its output thrown away. It
 * then runs one frame and draws the main window, so the caches are warm before any timing.
 * CairoMainWindow asks that picture for the main window's commands into a list it reuses, and
 * replays them through a CairoPeer of the window's size.
 */
#include "bench/scene.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "bench/cairo_peer.h"
#include "host/panel/scenario.h"

#ifndef PANEL_SOURCE_DIR
#define PANEL_SOURCE_DIR "."
#endif

namespace bench_scene {
namespace {

std::string flight_state() {
  const char* state = std::getenv("PANEL_FLIGHT_STATE");
  // An empty variable counts as unset, the same as a missing one.
  return state && *state ? state : PANEL_SOURCE_DIR "/resources/panels/flight_state.txt";
}

}  // namespace

std::string gauges_dir() {
  if (const char* dir = std::getenv("PANEL_GAUGES_DIR"); dir && *dir) return dir;
  // The benchmarks live in <build>/bench, the modules in <build>/gauges.
  std::error_code ec;
  // /proc/self/exe exists on Linux; when it cannot be read, the host's default folder is used.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return host::default_gauges_dir();
  // For example, /b/bench/frame_bench gives /b/gauges.
  return (self.parent_path().parent_path() / "gauges").string();
}

Scene::Scene() {
  host.gauges_dir = gauges_dir();
  panel = std::make_unique<host::Panel>(host, host::panel_config_named("default", host.gauges_dir));
  picture = std::make_unique<host::PanelPicture>(*panel, 100);
  // An ostream with no buffer discards everything the scenario prints.
  std::ostream quiet(nullptr);
  host::Scenario(*panel, quiet).run_file(flight_state());
  main = panel->config().main_window().key;
  // A first frame fills the caches of scaled bitmaps and glyphs.
  host::PanelPicture* const pictures[] = {picture.get()};
  panel->frame({.pictures = pictures});
  draw_main_window(*this);
}

Scene& scene() {
  static Scene s;
  return s;
}

void draw_main_window(Scene& s) { s.picture->draw_window(s.main); }

CairoMainWindow::CairoMainWindow(Scene& s) : scene_(&s) {
  const host::WindowConfig& w = s.panel->config().main_window();
  peer_ = std::make_unique<bench_peer::CairoPeer>(w.width, w.height);
}

CairoMainWindow::~CairoMainWindow() = default;

void CairoMainWindow::draw() {
  // The list is cleared on each draw so commands from earlier draws don't pile up.
  list_.clear();
  scene_->picture->window_commands(scene_->main, list_);
  peer_->execute(list_);
}

}  // namespace bench_scene
