#include "bmp_writer.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace art {
namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void put32(std::vector<unsigned char>& out, unsigned long v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

int colour_distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The palette of an 8-bit bitmap: its own colours when there are at most 256,
// otherwise a 6x7x6 colour cube with pure black kept as an entry of its own.
std::vector<Rgb> palette_for(const Bitmap& bmp) {
  std::map<std::tuple<int, int, int>, int> seen;
  std::vector<Rgb> palette;
  for (const Rgb& p : bmp.pixels) {
    if (seen.emplace(std::make_tuple(p.r, p.g, p.b), 0).second) palette.push_back(p);
    if (palette.size() > 256) break;
  }
  if (palette.size() <= 256) return palette;
  palette.clear();
  palette.push_back(kBlack);
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b) {
        if (r == 0 && g == 0 && b == 0) continue;
        palette.push_back(Rgb{static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 42),
                              static_cast<std::uint8_t>(b * 51)});
      }
  return palette;
}

int nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0, best_d = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Only pure black maps to black: black means transparent to the host.
    if (palette[i] == kBlack && !(c == kBlack)) continue;
    const int d = colour_distance(palette[i], c);
    if (d < best_d) best_d = d, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

std::string write_bmp(const Bitmap& bmp, const std::string& path) {
  const bool paletted = bmp.bits_per_pixel == 8;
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

  std::vector<Rgb> palette;
  if (paletted) {
    palette = palette_for(bmp);
    for (int i = 0; i < 256; ++i) {
      const Rgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : kBlack;
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
      out.push_back(0);
    }
  }
  std::map<std::tuple<int, int, int>, int> index_of;
  for (int y = bmp.height - 1; y >= 0; --y) {
    std::size_t written = 0;
    for (int x = 0; x < bmp.width; ++x) {
      const Rgb c = bmp.at(x, y);
      if (paletted) {
        auto key = std::make_tuple(c.r, c.g, c.b);
        auto it = index_of.find(key);
        if (it == index_of.end()) it = index_of.emplace(key, nearest(palette, c)).first;
        out.push_back(static_cast<unsigned char>(it->second));
        written += 1;
      } else {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        written += 3;
      }
    }
    for (; written < static_cast<std::size_t>(row_bytes); ++written) out.push_back(0);
  }

  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return "cannot write " + tmp;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return "cannot write " + path;
  }
  return {};
}

}  // namespace art
