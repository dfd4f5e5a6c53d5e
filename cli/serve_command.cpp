#include "cli/serve_command.h"

// clang-format off
// Boost 1.74's coroutine header uses std::exchange without including it.
#include <utility>
#include <boost/asio.hpp>
// clang-format on

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

#include "boards/live_board.h"
#include "editor/panel_editor.h"
#include "host/panel/panel.h"
#include "host/panel/panel_cfg_writer.h"
#include "host/panel/scenario.h"
#include "links/flightgear_bridge.h"
#include "live/access_key.h"
#include "live/home_screen.h"
#include "live/live_panel.h"
#include "live/open_browser.h"
#include "live/qr_code.h"
#include "live/server.h"

namespace cli {
namespace {

using editor::Arrangement;
using editor::PanelEditor;
using live::AccessKeys;
using live::kKeyQueryName;
using live::kStartPagePath;
using live::LivePanel;
using live::Preset;
using live::PresetText;
using live::ServerOptions;

constexpr int kHighestPort = 65535;
constexpr const char* kEveryAddress = "0.0.0.0";  // --lan
// An address of the documentation range: a route to it tells which of the
// machine's addresses its network sees.
constexpr const char* kProbeAddress = "192.0.2.1";
constexpr unsigned short kProbePort = 9;

namespace asio = boost::asio;

// The address to give others: the listen address, or on a wildcard the one
// this machine reaches its network from (connecting a UDP socket sends
// nothing); loopback when it has no network.
std::string reachable_address(const std::string& listen) {
  if (listen != "0.0.0.0" && listen != "::") return listen;
  try {
    asio::io_context io;
    asio::ip::udp::socket probe(io);
    probe.connect({asio::ip::make_address(kProbeAddress), kProbePort});
    return probe.local_endpoint().address().to_string();
  } catch (const std::exception&) {
    return "127.0.0.1";
  }
}

// Where the live panel is: with keys, the start page's address with each
// key, on one line, and the owner's as a QR code. The one place the keys are
// written; nothing logs them afterwards.
void tell_address(std::ostream& out, const ServerOptions& options, int port) {
  const std::string address = reachable_address(options.listen);
  const std::string host_part =
      address.find(':') != std::string::npos ? "[" + address + "]" : address;
  const std::string base = "http://" + host_part + ":" + std::to_string(port) + "/";
  if (!options.keys.required()) {
    out << "Live panel: " << base << std::endl;
    return;
  }
  const std::string start =
      base + std::string(kStartPagePath).substr(1) + "?" + std::string(kKeyQueryName) + "=";
  out << "Live panel: " << start << options.keys.owner << "  (viewer, presses nothing: " << start
      << options.keys.viewer << ")" << std::endl;
  if (const auto code = live::qr_code(start + options.keys.owner))
    out << live::qr_terminal_text(*code);
  out << std::flush;
}

}  // namespace

int serve_command(host::Host& host, const ServeArguments& args, std::ostream& out,
                  std::ostream& err) {
  if (args.lan && !args.listen.empty())
    throw host::HostError("give --listen ADDR or --lan, not both");
  if (args.port < 0 || args.port > kHighestPort)
    throw host::HostError("bad port '" + std::to_string(args.port) + "' (expected 0 to 65535)");
  ServerOptions options;
  options.port = args.port;
  const bool on_network = args.lan || !args.listen.empty();  // keys needed
  if (args.lan) options.listen = kEveryAddress;
  if (!args.listen.empty()) {
    options.listen = args.listen;
    const bool plain =
        options.listen.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
    if (options.listen.size() > 45 || !plain)
      throw host::HostError("bad listen address '" + options.listen +
                            "' (expected an IPv4 or IPv6 address)");
  }
  std::optional<links::flightgear::Address> flightgear;
  if (!args.flightgear.empty()) flightgear = links::flightgear::parse_address(args.flightgear);
  // Every board's map is read before anything is served: a bad one stops here.
  std::vector<std::pair<std::string, boards::BoardMap>> board_maps;
  for (const std::string& b : args.boards) {
    const boards::BoardArgument a = boards::parse_board_argument(b);
    board_maps.emplace_back(a.port, boards::board_map_named(a.map, host.gauges_dir));
  }
  // Whatever address is named, loopback too, every request needs a key:
  // only the default serves without one.
  if (!args.key_file.empty() && !on_network)
    throw host::HostError("--key-file is for serving on the network: give --listen ADDR or --lan");
  if (on_network)
    options.keys = args.key_file.empty()
                       ? AccessKeys{.owner = live::random_key(), .viewer = live::random_key()}
                       : live::read_key_file(args.key_file);

  auto panel = std::make_unique<host::Panel>(
      host, args.edit.empty() ? host::panel_config_named(args.panel, host.gauges_dir)
                              : host::load_panel_config(args.edit));
  host::report_notices(panel->config(), err);
  {
    std::ostream quiet(nullptr);
    host::Scenario scenario(*panel, quiet);
    for (const std::string& file : args.scenarios) scenario.run_file(file);
  }
  for (const host::WindowConfig& w : panel->config().windows)
    options.windows.push_back(
        {.key = w.key, .title = w.name, .width = w.width, .height = w.height});
  if (args.stop_time) panel->stop_time();
  std::vector<Preset> presets;
  for (const PresetText& p : live::builtin_presets()) presets.push_back({p.name, p.scenario});
  LivePanel live(*panel, std::move(presets));
  std::unique_ptr<PanelEditor> editor;
  if (!args.edit.empty()) {
    editor::log_leftovers_removed(err, args.edit, host::remove_save_leftovers(args.edit));
    Arrangement arrangement(panel->config(), args.edit);
    arrangement.set_log(err);
    // It is the live panel's editor while it lives.
    editor = std::make_unique<PanelEditor>(host, live, std::move(panel), std::move(arrangement));
  }
  // A source and a sink of the live panel's frames while it lives.
  std::unique_ptr<links::flightgear::Bridge> bridge;
  if (flightgear) bridge = std::make_unique<links::flightgear::Bridge>(live, *flightgear, err);
  // Each board too: a source of commands and a sink of its displays.
  std::vector<std::unique_ptr<boards::LiveBoard>> live_boards;
  for (auto& [port, map] : board_maps) {
    err << "panel_bench serve: board on " << port << " (" << map.source << ")" << std::endl;
    live_boards.push_back(std::make_unique<boards::LiveBoard>(live, port, std::move(map), err));
  }
  options.listening = [&](int port) {
    tell_address(out, options, port);
    if (args.open) {
      // With keys, the owner's start page: the browser here is the owner's.
      std::string address = live::local_page_address(options.listen, port);
      if (options.keys.required())
        address += std::string(kStartPagePath.substr(1)) + "?" + std::string(kKeyQueryName) + "=" +
                   options.keys.owner;
      if (live::open_in_browser(address))
        out << "Opening the live panel in the default browser." << std::endl;
      else
        out << "No browser could be opened here: open the address above in one." << std::endl;
    }
  };
  live::serve(live, options, out, err);
  return 0;
}

}  // namespace cli
