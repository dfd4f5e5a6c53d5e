// The live panel opened in the user's default browser, as `serve --open`
// does once the bench listens.
#pragma once

#include <string>

namespace live {

// The page's address for a browser on this machine: a bench listening on
// every address (0.0.0.0, ::) is reached through the loopback one.
std::string local_page_address(const std::string& listen, int port);

// Hands `url` to the desktop's default browser without waiting for it: the
// shell on Windows, xdg-open elsewhere. False when nothing could be started
// (no xdg-open, say); the address is printed anyway.
bool open_in_browser(const std::string& url);

}  // namespace live
