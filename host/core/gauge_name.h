// A gauge named as its module and itself, written MODULE!GAUGE: in panel.cfg
// placements, scenarios, the editor's messages and the page's gauge lists.
// Both parts are non-empty and may hold blanks inside ("EngineSwitches!Engine
// primer"), but no '!', no blank at either end and no control character; the
// whole name is at most kMaxGaugeNameBytes long.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::size_t kMaxGaugeNameBytes = 256;

struct GaugeName {
  std::string module;
  std::string gauge;
  auto operator<=>(const GaugeName&) const = default;
};

// The name in `text`, all of it; nullopt if it is not one.
std::optional<GaugeName> parse_gauge_name(std::string_view text);
// MODULE!GAUGE.
std::string format_gauge_name(const GaugeName& name);

}  // namespace host
