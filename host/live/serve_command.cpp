/*
 * Runs the serve subcommand: it checks the listen options, loads the panel, applies the scenario
 * files, and then serves the panel until it is stopped. The panel is loaded either from an edit
 * file or by name, and a LivePanel with the built-in presets draws it. In edit mode a PanelEditor
 * takes ownership of the panel and receives the edit messages. An optional FlightGear bridge hooks
 * into the frame loop, and an optional browser is opened once the server is listening. serve
 * blocks, and every object that the callbacks capture by reference lives until it returns.
 */
#include "host/live/serve_command.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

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

int serve_command(host::Host& host, const ServeArguments& args, std::ostream& out,
                  std::ostream& err) {
  if (args.lan && !args.listen.empty())
    throw host::HostError("give --listen ADDR or --lan, not both");
  // Port 0 is allowed: the system then picks a free port, and serve reports the one bound.
  if (args.port < 0 || args.port > kHighestPort)
    throw host::HostError("bad port '" + std::to_string(args.port) + "' (expected 0 to 65535)");
  ServerOptions options;
  options.port = args.port;
  const bool on_network = args.lan || !args.listen.empty();  // keys needed
  if (args.lan) options.listen = kEveryAddress;
  if (!args.listen.empty()) {
    options.listen = args.listen;
    // Only hex digits, dots and colons pass this rough check. 45 characters is the longest text
    // form of an IPv6 address. serve parses the address in full.
    const bool plain =
        options.listen.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
    if (options.listen.size() > 45 || !plain)
      throw host::HostError("bad listen address '" + options.listen +
                            "' (expected an IPv4 or IPv6 address)");
  }
  std::optional<flightgear::Address> flightgear;
  if (!args.flightgear.empty()) flightgear = flightgear::parse_address(args.flightgear);
  // Whatever address is named, loopback too, every request needs a key:
  // only the default serves without one.
  if (!args.key_file.empty() && !on_network)
    throw host::HostError("--key-file is for serving on the network: give --listen ADDR or --lan");
  // On the network, the owner and viewer keys are fresh random ones unless a key file supplies
  // them.
  if (on_network)
    options.keys = args.key_file.empty() ? AccessKeys{.owner = random_key(), .viewer = random_key()}
                                         : read_key_file(args.key_file);

  auto panel = std::make_unique<host::Panel>(
      host, args.edit.empty() ? host::panel_config_named(args.panel, host.gauges_dir)
                              : host::load_panel_config(args.edit));
  host::report_notices(panel->config(), err);
  {
    // A stream with no buffer discards the scenario's output. The block ends the Scenario, which
    // holds the raw panel pointer, before the panel changes hands.
    std::ostream quiet(nullptr);
    host::Scenario scenario(panel->host(), quiet, panel.get());
    for (const std::string& file : args.scenarios) scenario.run_file(file);
  }
  for (const host::WindowConfig& w : panel->config().windows)
    options.windows.push_back(
        {.key = w.key, .title = w.name, .width = w.width, .height = w.height});
  if (args.stop_time) panel->stop_time();
  std::vector<Preset> presets;
  for (const PresetText& p : builtin_presets()) presets.push_back({p.name, p.scenario});
  // live keeps a reference to the Panel object, not to the unique_ptr. Moving ownership into the
  // editor therefore leaves that reference valid.
  LivePanel live(*panel, std::move(presets));
  std::unique_ptr<PanelEditor> editor;
  if (!args.edit.empty()) {
    log_leftovers_removed(err, args.edit, host::remove_save_leftovers(args.edit));
    Arrangement arrangement(panel->config(), args.edit);
    arrangement.set_log(err);
    editor = std::make_unique<PanelEditor>(host, live, std::move(panel), std::move(arrangement));
    // The handler captures editor by reference. This works because editor outlives the serve call
    // below.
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
  if (args.open)
    options.listening = [&](int port) {
      // With keys, the owner's start page: the browser here is the owner's.
      std::string address = local_page_address(options.listen, port);
      // With keys, the start path (without its first character) and the owner's key are added to
      // the local address.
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
