/*
 * Turns a Bitmap into an uncompressed BMP and returns what write_whole_file returns. The output is
 * a 14-byte file header, a 40-byte info header, a 256-entry palette when the depth is 8, then the
 * pixel rows. For 8-bit bitmaps each pixel is its index in the palette built by make_palette; for
 * 24-bit bitmaps each pixel is its blue, green and red bytes.
 */
#include "bmp_writer.h"

#include <vector>

#include "palette.h"
#include "whole_file.h"

namespace art {
namespace {

// Fields are stored low byte first.
void put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& out, unsigned long v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string write_bmp(const Bitmap& bmp, const std::string& path) {
  const bool paletted = bmp.bits_per_pixel == 8;
  // Each row is rounded up to a multiple of four bytes; for example, width 25 at 24 bits gives 75
  // bytes, padded to 76.
  const int row_bytes = ((bmp.width * (paletted ? 1 : 3)) + 3) & ~3;
  const unsigned long palette_bytes = paletted ? 256 * 4 : 0;
  const unsigned long pixel_offset = 14 + 40 + palette_bytes;
  const unsigned long image_bytes = static_cast<unsigned long>(row_bytes) * bmp.height;

  std::vector<unsigned char> out;
  out.reserve(pixel_offset + image_bytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, pixel_offset + image_bytes);
  put32(out, 0);
  put32(out, pixel_offset);
  put32(out, 40);
  put32(out, static_cast<unsigned long>(bmp.width));
  put32(out, static_cast<unsigned long>(bmp.height));  // positive: bottom-up rows
  put16(out, 1);
  put16(out, static_cast<unsigned>(bmp.bits_per_pixel));
  put32(out, 0);  // no compression
  put32(out, image_bytes);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, paletted ? 256 : 0);
  put32(out, 0);

  Palette palette;
  if (paletted) {
    palette = make_palette(bmp);
    for (int i = 0; i < 256; ++i) {
      // Slots beyond the palette's colours are written black.
      const Rgb c = i < static_cast<int>(palette.colours.size())
                        ? palette.colours[static_cast<std::size_t>(i)]
                        : kBlack;
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
      out.push_back(0);
    }
  }
  for (int y = bmp.height - 1; y >= 0; --y) {
    std::size_t written = 0;
    for (int x = 0; x < bmp.width; ++x) {
      const Rgb c = bmp.at(x, y);
      if (paletted) {
        out.push_back(static_cast<unsigned char>(palette.index_of(c)));
        written += 1;
      } else {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        written += 3;
      }
    }
    // Zero bytes fill each row up to row_bytes.
    for (; written < static_cast<std::size_t>(row_bytes); ++written) out.push_back(0);
  }

  return write_whole_file(path, out);
}

}  // namespace art
