// The presets built into the bench (the live panel's assets), as scenario
// texts: flight states a tab may choose.
#pragma once

#include <vector>

namespace live {

struct PresetText {
  const char* name;
  const char* scenario;
};
std::vector<PresetText> builtin_presets();

}  // namespace live
