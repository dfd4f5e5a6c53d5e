// The names a request gives for the live panel's server (its Host and Origin
// headers): any bytes are either the panel's own name or refused, and a
// name that is let in always carries the server's port.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "live/host_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view host = input.substr(0, newline);
  const std::string_view origin =
      newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
  for (const char* listen : {"127.0.0.1", "0.0.0.0", "::", "::1", "192.168.1.20"}) {
    const bool own = live::own_host_name(host, listen, 8080);
    if (own && !host.ends_with(":8080")) std::abort();
  }
  if (live::own_origin(origin, host) && !origin.empty() && !origin.starts_with("http://"))
    std::abort();
  return 0;
}
