#include "host/live/serve_command.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

#include "host/core/parse.h"
#include "host/live/access_key.h"
#include "host/live/flightgear_bridge.h"
#include "host/live/home_screen.h"
#include "host/live/live_panel.h"
#include "host/live/open_browser.h"
#include "host/live/panel_editor.h"
#include "host/live/server.h"
#include "host/panel/panel.h"
#include "host/panel/panel_cfg_writer.h"
#include "host/panel/scenario.h"

namespace live {
namespace {

constexpr int kHighestPort = 65535;
constexpr const char* kEveryAddress = "0.0.0.0";  // --lan

}  // namespace

// Beside the parser below: an option added there is told here.
const std::string_view kServeOptionsHelp =
    "Serves the panel live to browsers: the whole panel at /, each window on its own\n"
    "screen at /window/IDENT, the start page at /start. Runs until Ctrl-C.\n"
    "\n"
    "  --gauges DIR        the folder of the gauge modules\n"
    "  --panel NAME|FILE   default, no-tach or a panel.cfg (default: default)\n"
    "  --scenario FILE     a scenario run at start (repeatable)\n"
    "  --port N            the port, 0 for any free one (default: 8080)\n"
    "  --listen ADDR       serve on this address, with keys (default: 127.0.0.1, no key)\n"
    "  --lan               serve on every address of this machine, with keys\n"
    "  --key-file FILE     the owner's key on the first line, the viewer's on the\n"
    "                      second, so that devices stay paired across starts\n"
    "  --edit PANEL.cfg    arrange that panel in the browser and save it\n"
    "  --flightgear [HOST:]PORT[,PORT_BACK]\n"
    "                      take the flight's values from FlightGear, send it the switches\n"
    "  --open              open the page in this machine's browser\n"
    "  --stop-time         the panel's time stands still\n";

int serve_command(host::Host& host, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err) {
  std::string panel_name = "default";
  std::string edit_path;  // --edit: the panel.cfg arranged and saved
  std::vector<std::string> scenarios;
  std::optional<flightgear::Address> flightgear;
  std::string key_file;
  bool on_network = false;  // --listen or --lan: keys needed
  bool open_browser = false;
  bool stop_time = false;
  ServerOptions options;
  auto value = [&](std::size_t& i) -> const std::string& {
    if (i + 1 >= args.size()) throw host::HostError("option " + args[i] + " needs a value");
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--panel") {
      panel_name = value(i);
    } else if (a == "--edit") {
      edit_path = value(i);
    } else if (a == "--flightgear") {
      flightgear = flightgear::parse_address(value(i));
    } else if (a == "--open") {
      open_browser = true;
    } else if (a == "--stop-time") {
      stop_time = true;
    } else if (a == "--scenario") {
      scenarios.push_back(value(i));
    } else if (a == "--port") {
      const std::string& text = value(i);
      const auto port = host::parse_integer(text);
      if (!port || *port < 0 || *port > kHighestPort)
        throw host::HostError("bad port '" + text + "' (expected 0 to 65535)");
      options.port = static_cast<int>(*port);
    } else if (a == "--key-file") {
      key_file = value(i);
    } else if (a == "--lan") {
      options.listen = kEveryAddress;
      on_network = true;
    } else if (a == "--listen") {
      on_network = true;
      options.listen = value(i);
      const bool plain =
          options.listen.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
      if (options.listen.empty() || options.listen.size() > 45 || !plain)
        throw host::HostError("bad listen address '" + options.listen +
                              "' (expected an IPv4 or IPv6 address)");
    } else {
      throw host::HostError("unknown argument '" + a + "'");
    }
  }
  // Whatever address is named, loopback too, every request needs a key:
  // only the default serves without one.
  if (!key_file.empty() && !on_network)
    throw host::HostError("--key-file is for serving on the network: give --listen ADDR or --lan");
  if (on_network)
    options.keys = key_file.empty() ? AccessKeys{.owner = random_key(), .viewer = random_key()}
                                    : read_key_file(key_file);

  auto panel = std::make_unique<host::Panel>(
      host, edit_path.empty() ? host::panel_config_named(panel_name, host.gauges_dir)
                              : host::load_panel_config(edit_path));
  host::report_notices(panel->config(), err);
  {
    std::ostream quiet(nullptr);
    host::Scenario scenario(panel->host(), quiet, panel.get());
    for (const std::string& file : scenarios) scenario.run_file(file);
  }
  for (const host::WindowConfig& w : panel->config().windows)
    options.windows.push_back(
        {.key = w.key, .title = w.name, .width = w.width, .height = w.height});
  if (stop_time) panel->stop_time();
  std::vector<Preset> presets;
  for (const PresetText& p : builtin_presets()) presets.push_back({p.name, p.scenario});
  LivePanel live(*panel, std::move(presets));
  std::unique_ptr<PanelEditor> editor;
  if (!edit_path.empty()) {
    log_leftovers_removed(err, edit_path, host::remove_save_leftovers(edit_path));
    Arrangement arrangement(panel->config(), edit_path);
    arrangement.set_log(err);
    editor = std::make_unique<PanelEditor>(host, live, std::move(panel), std::move(arrangement));
    live.set_edit_handler(
        [&](TabId tab, std::string_view bytes) { return editor->receive(tab, bytes); });
  }
  std::unique_ptr<flightgear::Bridge> bridge;
  if (flightgear) {
    bridge = std::make_unique<flightgear::Bridge>(live, *flightgear, err);
    options.before_messages = [&](double now_s) { bridge->before_messages(now_s); };
    options.after_frame = [&](double now_s) { bridge->after_frame(now_s); };
    options.input_waker = [&](std::function<void()> wake) {
      bridge->wake_on_packets(std::move(wake));
    };
  }
  if (open_browser)
    options.listening = [&](int port) {
      // With keys, the owner's start page: the browser here is the owner's.
      std::string address = local_page_address(options.listen, port);
      if (options.keys.required())
        address += std::string(kStartPagePath.substr(1)) + "?" + std::string(kKeyQueryName) + "=" +
                   options.keys.owner;
      if (open_in_browser(address))
        out << "Opening the live panel in the default browser." << std::endl;
      else
        out << "No browser could be opened here: open the address above in one." << std::endl;
    };
  serve(live, options, out, err);
  return 0;
}

}  // namespace live
