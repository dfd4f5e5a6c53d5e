// panel_bench: the host bench's command line (see cli/cli.h).
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  return cli::run_cli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
