// One HTTP request of the live panel: a file of the page, the start page,
// a window's page, icon or manifest, an ask for the frame loop (a small
// picture, the list of screens), or a tab's WebSocket. Only the panel's own
// host names are answered, and on the network only with a key.
#pragma once

#include <cstdint>
#include <string>

#include "live/server_network.h"

namespace live {

// Answers the request that asked the frame loop under `number` (page_asks.h);
// on the network thread.
void answer_asked(Network& net, std::uint64_t number, const char* content_type, std::string body);

}  // namespace live
