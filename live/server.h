// The live panel's web server: serves the page and carries the panel's
// messages over WebSockets (Boost.Beast), on a network thread of its own
// (http_session.h, web_socket_session.h), while this thread keeps the clock
// and runs the live panel's frames. Writing never waits for a tab: the
// frame loop hands the network thread what each tab is sent, and a tab that
// does not keep up is sent less (live_panel.h) or, past the bounds here,
// closed.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "live/access_key.h"
#include "live/home_screen.h"
#include "live/live_panel.h"

namespace live {

struct ServerOptions {
  std::string listen = "127.0.0.1";
  int port = 8080;  // 0: any free port
  // The keys every request must bring (none needed when keys.owner is empty).
  AccessKeys keys;
  // The windows the start page links to.
  std::vector<WindowLink> windows;
  // Called once listening, with the port (the one chosen for port 0): where
  // the address is told.
  std::function<void(int port)> listening;
};

// The page, its script and its style sheet, built into the bench.
struct PageFile {
  const char* path;
  const char* content_type;
  const char* body;
};
const PageFile* page_file(const std::string& path);

// Serves until SIGINT or SIGTERM, then says so on `out`. Throws
// host::HostError when it cannot listen.
void serve(LivePanel& live, const ServerOptions& options, std::ostream& out, std::ostream& log);

// Asks a running serve() to stop, as SIGINT does; from any thread.
void stop_serving();

}  // namespace live
