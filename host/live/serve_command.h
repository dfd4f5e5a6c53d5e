// panel_bench serve: the live panel in a browser.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/core/host.h"

namespace live {

int serve_command(host::Host& host, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err);

// The presets built into the bench, as scenario texts.
struct PresetText {
  const char* name;
  const char* scenario;
};
std::vector<PresetText> builtin_presets();

}  // namespace live
