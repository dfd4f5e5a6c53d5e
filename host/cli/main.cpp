// panel_bench: the host bench's command line (see host/cli/cli.h).
#include <iostream>
#include <string>
#include <vector>

#include "host/cli/cli.h"

int main(int argc, char** argv) {
  return host::run_cli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
