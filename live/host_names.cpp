#include "live/host_names.h"

#include <algorithm>
#include <cctype>

namespace live {
namespace {

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool dotted_quad(std::string_view s) {
  int parts = 0;
  std::size_t digits = 0;
  for (char c : s) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return parts == 3 && digits > 0;
}

// A loose test: hex digits, colons and dots only, with at least one colon.
bool ipv6_text(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos &&
         s.find(':') != std::string_view::npos;
}

}  // namespace

bool own_host_name(std::string_view host_header, const std::string& listen, int port) {
  // NAME:PORT, or [V6]:PORT; the port may be left out only when it is 80.
  std::string_view name = host_header;
  std::string_view port_text;
  // A bracketed IPv6 name keeps its brackets, and the port text is whatever follows "]".
  if (!name.empty() && name.front() == '[') {
    const std::size_t close = name.find(']');
    if (close == std::string_view::npos) return false;
    port_text = name.substr(close + 1);
    name = name.substr(0, close + 1);
  } else {
    const std::size_t colon = name.find(':');
    if (colon != std::string_view::npos) {
      port_text = name.substr(colon);
      name = name.substr(0, colon);
    }
  }
  if (port_text.empty()) {
    if (port != 80) return false;
  } else if (port_text != ":" + std::to_string(port)) {
    return false;
  }
  if (name == "127.0.0.1" || name == "[::1]" || equal_ignoring_case(name, "localhost")) return true;
  const bool v6 = listen.find(':') != std::string::npos;
  const std::string listen_name = v6 ? "[" + listen + "]" : listen;
  if (equal_ignoring_case(name, listen_name)) return true;
  if (listen == "0.0.0.0" || listen == "::") {
    if (dotted_quad(name)) return true;
    return name.size() > 2 && name.front() == '[' && ipv6_text(name.substr(1, name.size() - 2));
  }
  return false;
}

bool own_origin(std::string_view origin, std::string_view host_header) {
  if (origin.empty()) return true;
  return origin.size() == 7 + host_header.size() && origin.substr(0, 7) == "http://" &&
         equal_ignoring_case(origin.substr(7), host_header);
}

}  // namespace live
