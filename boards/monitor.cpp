/*
 * Opens the port through a SerialLink on a local io_context, runs it in 20 ms slices and prints
 * each line taken since, quoted, with parse_board_line's error when it refuses the line.
 */
#include "boards/monitor.h"

#include <boost/asio/io_context.hpp>
#include <chrono>

#include "boards/protocol.h"
#include "boards/serial_link.h"

namespace boards {

int monitor(const std::string& port, std::uint64_t max_lines, std::ostream& out) {
  boost::asio::io_context io;
  BoundedLog log([&](const std::string& line) { out << line << std::endl; });
  SerialLink link(io, port, log);
  link.start();
  std::uint64_t printed = 0;
  while (max_lines == 0 || printed < max_lines) {
    io.run_for(std::chrono::milliseconds(20));
    for (const std::string& line : link.take_lines()) {
      const BoardParse p = parse_board_line(line);
      out << boards::quoted(line, protocol::kMaxBoardLine)
          << (p.message ? "" : "  refused: " + p.error) << std::endl;
      // break leaves only the inner loop; the outer condition then ends the run once max_lines
      // lines were printed.
      if (max_lines != 0 && ++printed >= max_lines) break;
    }
  }
  return 0;
}

}  // namespace boards
