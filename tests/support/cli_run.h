// The bench's command line run in-process, with what it printed and its exit
// code, as a user at a shell would see them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace test_support {

struct CliRun {
  int code;
  std::string out, err;
};

inline CliRun cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = cli::run_cli(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace test_support
