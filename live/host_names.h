// Which names a request to the live panel may use for its server (the
// `Host` header), so that a page of another site whose name a resolver points
// at this machine (DNS rebinding) is answered with 403, not the panel.
#pragma once

#include <string>
#include <string_view>

namespace live {

// Whether `host_header` names the server listening on `listen` (an address
// as given to --listen) at `port`: 127.0.0.1, localhost or [::1], or the
// listen address itself, each with the port. On a wildcard address (0.0.0.0
// or ::) any address written as numbers will do, as the machine's own
// addresses are not known here; a name never does.
bool own_host_name(std::string_view host_header, const std::string& listen, int port);

// Whether a WebSocket's `Origin` is the panel's own page on that host;
// programs that send no origin (an empty one) are let in.
bool own_origin(std::string_view origin, std::string_view host_header);

}  // namespace live
