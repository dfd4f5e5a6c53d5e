/*
 * Implements render and render-gauge on top of a Panel session. Both commands build a panel:
 * render from a named configuration, render-gauge from a one-window panel.cfg text written here.
 * Each then calls prepare, which applies scenario files and the command line's values and draws
 * one frame into a PanelPicture. Window images are taken from that picture and written as PNG
 * files. render collects every image before it creates folders or writes files, while render-gauge
 * writes one image. Bad options, missing bitmaps, folders that cannot be made and PNG write
 * failures all end in a HostError.
 */
#include "cli/panel_cli.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "host/core/bitmaps.h"
#include "host/core/parse.h"
#include "host/panel/panel.h"
#include "host/panel/scenario.h"
#include "render/png.h"

namespace cli {
namespace {

// The drawing commands are a thin layer over the session.
using namespace host;

// Scenario files first, then the command line's values, then one frame of
// every window, recorded at 100%: the picture that the files are drawn from.
PanelPicture prepare(Panel& panel, const RenderOptions& o) {
  // An ostream with no buffer discards whatever the scenario writes to it.
  std::ostream quiet(nullptr);  // the scenario's click reports are not wanted here
  Scenario scenario(panel, quiet);
  for (const std::string& file : o.scenarios) scenario.run_file(file);
  int n = 0;
  for (const std::string& set : o.sets) {
    const auto eq = set.find('=');
    // Only the first '=' splits, so a value may contain more of them; a missing '=' or an empty
    // token is refused, while an empty value, as in 'rpm=', passes.
    if (eq == std::string::npos || eq == 0)
      throw HostError("expected --set TOKEN=VALUE, got '" + set + "'");
    // Each --set becomes the scenario line 'set TOKEN VALUE', passed with the source name --set
    // and its count 1, 2, and so on: '--set rpm=2400' runs 'set rpm 2400'.
    scenario.run_line("set " + set.substr(0, eq) + " " + set.substr(eq + 1), "--set", ++n);
  }
  n = 0;
  for (const std::string& id : o.selections) scenario.run_line("select " + id, "--selection", ++n);
  if (!o.light.empty()) scenario.run_line("light " + o.light, "--light", 1);
  n = 0;
  for (const std::string& key : o.failures) scenario.run_line("fail " + key, "--fail", ++n);
  // One picture at scale 100 is filled by the single frame below, across every window; window
  // images are drawn from it afterwards.
  PanelPicture picture(panel, 100);
  PanelPicture* const pictures[] = {&picture};
  panel.frame({.scope = FrameScope::kEveryWindow, .pictures = pictures});
  return picture;
}

// Draws the window into the picture and returns its image by value.
render::Image window_image(PanelPicture& picture, WindowKey key) {
  picture.draw_window(key);
  return *picture.window_image(key);
}

// Lower-cases ASCII letters, keeps digits and turns each run of other bytes into one '-', with
// none at the start or end: 'Main Panel (IFR)' gives 'main-panel-ifr', prefixed by the window's
// key text.
std::string file_name_for(const WindowConfig& w) {
  std::string slug;
  for (char c : w.name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool upper = c >= 'A' && c <= 'Z';
    if (keep || upper)
      slug += upper ? static_cast<char>(c - 'A' + 'a') : c;
    else if (!slug.empty() && slug.back() != '-')
      slug += '-';
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  // A window no gauge reaches is named by its number, so that every window
  // has a file of its own however its idents repeat.
  return window_key_text(w.key) + (slug.empty() ? "" : "-" + slug) + ".png";
}

// A bare file name has no parent, so no folder is needed; create_directories reports no error for
// a folder that already exists.
void make_parent_dir(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) throw HostError(parent.string() + ": cannot create folder");
}

// Errors from the PNG writer are rethrown as HostError, the kind of error the command's other
// failures take.
void write(const render::Image& image, const std::string& path) {
  try {
    render::write_png(image, path);
  } catch (const std::runtime_error& e) {
    throw HostError(e.what());
  }
}

}  // namespace

int render_panel_command(Host& host, const RenderOptions& o, std::ostream& out) {
  // At least one output is needed; when both are given, the main window is drawn twice, once for
  // each file.
  if (o.out_dir.empty() && o.main_png.empty())
    throw HostError("render needs --out DIR or --main PNG");
  Panel panel(host, panel_config_named(o.panel, host.gauges_dir));
  report_notices(panel.config(), out);
  PanelPicture picture = prepare(panel, o);
  // Every image is drawn before any file is written.
  std::vector<std::pair<std::string, render::Image>> files;
  const WindowConfig& main = panel.config().main_window();
  if (!o.main_png.empty()) files.emplace_back(o.main_png, window_image(picture, main.key));
  if (!o.out_dir.empty())
    for (const WindowConfig& w : panel.config().windows)
      files.emplace_back((std::filesystem::path(o.out_dir) / file_name_for(w)).string(),
                         window_image(picture, w.key));
  for (const auto& [path, image] : files) {
    make_parent_dir(path);
    write(image, path);
  }
  if (!o.main_png.empty()) out << "main window (" << main.name << "): " << o.main_png << "\n";
  if (!o.out_dir.empty())
    out << "windows: " << panel.config().windows.size() << " PNG files in " << o.out_dir << "\n";
  return 0;
}

int render_gauge_command(Host& host, const RenderOptions& o, std::ostream& out) {
  if (o.gauge.empty() || o.main_png.empty())
    throw HostError("render-gauge needs MODULE!GAUGE and --out PNG");
  const std::optional<GaugeName> name = parse_gauge_name(o.gauge);
  if (!name) throw HostError("expected MODULE!GAUGE, got '" + o.gauge + "'");
  const std::string& module_name = name->module;
  const std::string& gauge_name = name->gauge;
  // The gauge's own size, from its background bitmap.
  LoadedModule& module = host.load_module(module_name);
  const gauge::GaugeHeader* header = module.find_gauge(gauge_name);
  if (!header) throw HostError("module " + module_name + " has no gauge '" + gauge_name + "'");
  host::ModuleBitmaps bitmaps(module);
  // The first element's resource is taken as the background, and its bitmap sets the default size.
  const render::Image* bg = bitmaps.get(header->elements[0]->resource_id);
  if (!bg) throw HostError(o.gauge + " has no background bitmap");
  const int width = o.width_px ? o.width_px : bg->width();
  // An unset height follows the bitmap's aspect ratio, rounded to the nearest pixel and never
  // below 1: a 200 x 100 background at --width 300 gives 300*100/200+0.5 = 150.5, so 150.
  const int height =
      o.height_px ? o.height_px
                  : std::max(1, static_cast<int>(width * double(bg->height()) / bg->width() + 0.5));

  // A one-window panel.cfg text: the window, ident 0, is exactly the gauge's size, and the gauge
  // sits at 0,0 and fills it.
  std::ostringstream text;
  text << "[Window Titles]\nWindow00=" << o.gauge
       << "\n[Window00]\nvisible=1\nident=0\nsize_mm=" << width << "," << height
       << "\ngauge00=" << o.gauge << ", 0, 0, " << width << ", " << height << "\n";
  PanelConfig config = parse_panel_config_text(text.str(), "render-gauge");
  // A transparent background, so the PNG has no window colour around or under the gauge.
  config.windows.front().background = render::Rgba{0, 0, 0, 0};
  Panel panel(host, std::move(config));
  PanelPicture picture = prepare(panel, o);
  // Key 0 is the ident written into the text above.
  render::Image image = window_image(picture, 0);
  make_parent_dir(o.main_png);
  write(image, o.main_png);
  out << o.gauge << ": " << o.main_png << " (" << width << " x " << height << ")\n";
  return 0;
}

}  // namespace cli
