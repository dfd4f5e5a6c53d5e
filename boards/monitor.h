// What a board says, line by line, for a builder checking the wiring:
// `panel_bench board --monitor PORT` prints every line with what the bench
// makes of it, before any panel is involved.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace boards {

// Opens the port (waiting for it if need be) and prints each line the board
// sends, taken or refused with the reason, until max_lines were printed
// (0: until the process is stopped). Returns 0.
int monitor(const std::string& port, std::uint64_t max_lines, std::ostream& out);

}  // namespace boards
