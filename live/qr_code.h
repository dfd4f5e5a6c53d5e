// QR codes of the panel's address with its key, for a tablet's camera: in
// the terminal and on the start page. Built on libqrencode where the build
// has it; elsewhere (the Windows build) there is no code and the address is
// given as text only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace live {

struct QrCode {
  int size = 0;            // modules a side, without the quiet zone
  std::vector<bool> dark;  // row by row
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < size && y < size &&
           dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                static_cast<std::size_t>(x)];
  }
};

// Light modules around a code, as scanners want them.
inline constexpr int kQrQuietModules = 4;
// Texts longer than this are not coded (an address with its key is far less).
inline constexpr std::size_t kMaxQrTextBytes = 512;

// The code of `text`; nullopt when this build codes none or the text is
// empty or too long.
std::optional<QrCode> qr_code(std::string_view text);

// The code as lines of half-block characters, two rows of modules a line,
// light modules drawn (a terminal's dark ground is the code's dark).
std::string qr_terminal_text(const QrCode& code);

// The code as an SVG element, dark on white, `size_px` CSS pixels a side.
std::string qr_svg(const QrCode& code, int size_px);

}  // namespace live
