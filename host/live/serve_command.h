// panel_bench serve: the live panel in a browser.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/host.h"

namespace live {

// What serve's options do, for `panel_bench serve --help`.
extern const std::string_view kServeOptionsHelp;

int serve_command(host::Host& host, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err);

// The presets built into the bench, as scenario texts.
struct PresetText {
  const char* name;
  const char* scenario;
};
std::vector<PresetText> builtin_presets();

}  // namespace live
