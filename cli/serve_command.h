// panel_bench serve: the live panel in a browser.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "live/presets.h"

namespace cli {

// What `panel_bench serve` is given, as the command line read it.
struct ServeArguments {
  std::string panel = "default";         // default, no-tach or a panel.cfg
  std::string edit{};                    // a panel.cfg to arrange and save; empty: none
  std::vector<std::string> scenarios{};  // run before serving
  std::string flightgear{};              // [HOST:]PORT[,PORT_BACK]; empty: no link
  int port = 8080;                       // 0: any free port
  std::string listen{};                  // an address to serve on the network; empty: none
  bool lan = false;                      // every address of this machine
  std::string key_file{};                // the keys, for the network
  bool open = false;                     // the page in the default browser
  bool stop_time = false;                // the panel's time stands still
  std::vector<std::string> boards{};     // PORT or PORT=MAPFILE, each a board
};

// Serves until stopped; errors in the arguments (an address, a key file)
// throw host::HostError before anything is served.
int serve_command(host::Host& host, const ServeArguments& args, std::ostream& out,
                  std::ostream& err);

}  // namespace cli
