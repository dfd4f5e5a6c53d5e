// A board's bytes as the host takes them: split into bounded lines, each
// parsed by the protocol's table. Every line is taken or refused with a
// bounded reason; a taken line stays within the table's limits; the lines
// the host writes are ones the board's table takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "boards/protocol.h"

namespace proto = boards::protocol;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  boards::LineSplitter split(proto::kMaxBoardLine);
  split.feed(bytes, [](boards::LineSplitter::Piece piece) {
    check(piece.line.size() <= proto::kMaxBoardLine + 1);
    if (piece.overlong) return;
    const boards::BoardParse p = boards::parse_board_line(piece.line);
    check(p.message.has_value() != !p.error.empty());
    check(p.error.size() < 200);
    if (const auto* h = p.message ? std::get_if<boards::Hello>(&*p.message) : nullptr) {
      check(h->version >= 1 && h->version <= 99);
      check(h->encoders.size() <= proto::kMaxListItems);
      check(h->switches.size() <= proto::kMaxListItems);
    }
    if (const auto* t = p.message ? std::get_if<boards::Turned>(&*p.message) : nullptr)
      check(t->detents != 0 && t->detents >= -proto::kMaxCount && t->detents <= proto::kMaxCount);
    // The same text as display text: the host writes it only when it fits.
    if (boards::display_cells(piece.line)) {
      const std::string line = boards::display_line(piece.line);
      check(line.size() - 1 <= proto::kMaxHostLine);
      check(
          boards::check_line(proto::kFromHost, line.substr(0, line.size() - 1), proto::kMaxHostLine)
              .line.has_value());
    }
  });
  return 0;
}
