/*
 * Builds QR codes with libqrencode when PANEL_QR_CODES is set, and draws them as terminal text or
 * SVG. Both drawings read modules through QrCode::at, which treats everything outside the code as
 * light; that is how the quiet zone gets painted.
 */
#include "live/qr_code.h"

#if PANEL_QR_CODES
#include <qrencode.h>
#endif

namespace live {

std::optional<QrCode> qr_code(std::string_view text) {
  // Empty and over-long texts are refused alike in either build.
  if (text.empty() || text.size() > kMaxQrTextBytes) return std::nullopt;
#if PANEL_QR_CODES
  const std::string zero_ended(text);
  // Medium error correction: a code read off a screen at an angle.
  QRcode* encoded = QRcode_encodeString8bit(zero_ended.c_str(), 0, QR_ECLEVEL_M);
  if (!encoded) return std::nullopt;
  QrCode code;
  code.size = encoded->width;
  const std::size_t modules =
      static_cast<std::size_t>(encoded->width) * static_cast<std::size_t>(encoded->width);
  code.dark.resize(modules);
  // The low bit of each libqrencode byte marks a dark module.
  for (std::size_t i = 0; i < modules; ++i) code.dark[i] = (encoded->data[i] & 1) != 0;
  QRcode_free(encoded);
  return code;
#else
  return std::nullopt;
#endif
}

std::string qr_terminal_text(const QrCode& code) {
  const int quiet = kQrQuietModules / 2;  // a terminal's cells are tall: half the zone will do
  std::string out;
  // Each text line covers two module rows. With a half zone of 2, a 21-module code spans rows -2
  // to 22 in 13 lines.
  for (int y = -quiet; y < code.size + quiet; y += 2) {
    for (int x = -quiet; x < code.size + quiet; ++x) {
      const bool top_light = !code.at(x, y);
      const bool bottom_light = !code.at(x, y + 1);
      // There, the last line starts at y = 22, whose lower row 23 lies past the zone.
      if (y + 1 >= code.size + quiet)  // an odd last row: its lower half is the terminal's
        out += top_light ? "\u2580" : " ";
      else if (top_light && bottom_light)
        out += "\u2588";
      else if (top_light)
        out += "\u2580";
      else if (bottom_light)
        out += "\u2584";
      else
        out += " ";
    }
    out += '\n';
  }
  return out;
}

std::string qr_svg(const QrCode& code, int size_px) {
  // Every dark module becomes a unit square shifted by the quiet zone. The viewBox of side plus
  // zone, for example 29 for 21 modules, is scaled to size_px.
  const int side = code.size + 2 * kQrQuietModules;
  std::string path;
  for (int y = 0; y < code.size; ++y)
    for (int x = 0; x < code.size; ++x)
      if (code.at(x, y))
        path += "M" + std::to_string(x + kQrQuietModules) + " " +
                std::to_string(y + kQrQuietModules) + "h1v1h-1z";
  const std::string px = std::to_string(size_px);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"QR code\" width=\"" +
         px + "\" height=\"" + px + "\" viewBox=\"0 0 " + std::to_string(side) + " " +
         std::to_string(side) + "\" shape-rendering=\"crispEdges\"><rect width=\"" +
         std::to_string(side) + "\" height=\"" + std::to_string(side) +
         "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>";
}

}  // namespace live
