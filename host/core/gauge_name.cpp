/*
 * Splits a MODULE!GAUGE text at its first '!', checks each part by the same rules, and formats a
 * name back by joining the parts with '!'.
 */
#include "host/core/gauge_name.h"

namespace host {
namespace {

bool valid_part(std::string_view part) {
  if (part.empty() || part.front() == ' ' || part.back() == ' ') return false;
  for (char c : part) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, DEL and '!' fail a part; a second '!' after the split fails the gauge part
    // here.
    if (byte < 0x20 || byte == 0x7F || c == '!') return false;
  }
  return true;
}

}  // namespace

std::optional<GaugeName> parse_gauge_name(std::string_view text) {
  if (text.size() > kMaxGaugeNameBytes) return std::nullopt;
  const std::size_t bang = text.find('!');
  if (bang == std::string_view::npos) return std::nullopt;
  const std::string_view module = text.substr(0, bang), gauge = text.substr(bang + 1);
  if (!valid_part(module) || !valid_part(gauge)) return std::nullopt;
  return GaugeName{std::string(module), std::string(gauge)};
}

std::string format_gauge_name(const GaugeName& name) { return name.module + "!" + name.gauge; }

}  // namespace host
