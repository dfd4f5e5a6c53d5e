/*
 * Lays a set of bitmaps out as one 24-bit picture for checking by eye, and writes it as a PNG.
 * contact_sheet sorts the bitmaps by number and sizes each cell from the doubled picture and its
 * caption. It then flows the cells into rows on a sheet at least 1600 pixels wide, and paints each
 * picture through as_stored. write_png packs the pixels into RGB bytes and encodes the whole image
 * in memory before handing it to write_whole_file.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <vector>

#include "draw/paint.h"
#include "palette.h"
#include "whole_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "stb_image_write.h"

namespace art {
namespace {

constexpr int kZoom = 2;
constexpr int kMargin_px = 16;
constexpr int kCaptionHeight_px = 22;
constexpr double kCaptionCap_px = 9;
constexpr int kLeastSheetWidth_px = 1600;
constexpr int kChecker_px = 8;
constexpr Rgb kSheet{206, 206, 200};
constexpr Rgb kCheckerLight{74, 74, 78};
constexpr Rgb kCheckerDark{58, 58, 62};
constexpr Rgb kOutline{150, 150, 156};
constexpr Rgb kInk{20, 20, 24};

std::string caption(const Bitmap& bmp) {
  return std::to_string(bmp.number) + "   " + std::to_string(bmp.width) + " x " +
         std::to_string(bmp.height) + "   " + std::to_string(bmp.bits_per_pixel) + "-bit";
}

// The colours as the bitmap file stores them.
Bitmap as_stored(Bitmap bmp) {
  // Only 8-bit pictures are remapped; each pixel becomes the palette entry that index_of picks for
  // it.
  if (bmp.bits_per_pixel != 8) return bmp;
  Palette palette = make_palette(bmp);
  for (Rgb& c : bmp.pixels) c = palette.colours[static_cast<std::size_t>(palette.index_of(c))];
  return bmp;
}

struct Cell {
  int x, y;  // the enlarged bitmap's corner on the sheet
};

}  // namespace

Bitmap contact_sheet(std::vector<Bitmap> bitmaps) {
  // The sort is stable, so bitmaps with the same number keep their given order.
  std::stable_sort(bitmaps.begin(), bitmaps.end(),
                   [](const Bitmap& a, const Bitmap& b) { return a.number < b.number; });
  // A cell is as wide as the doubled picture, or as its caption plus 4 pixels if that is wider.
  auto cell_width = [](const Bitmap& bmp) {
    return std::max(bmp.width * kZoom,
                    static_cast<int>(sans().width(caption(bmp), kCaptionCap_px)) + 4);
  };
  int sheet_width = kLeastSheetWidth_px;
  for (const Bitmap& bmp : bitmaps)
    sheet_width = std::max(sheet_width, cell_width(bmp) + 2 * kMargin_px);
  // rows filled left to right, each as tall as its tallest cell
  std::vector<Cell> cells;
  int x = kMargin_px, y = kMargin_px, row_height = 0;
  for (const Bitmap& bmp : bitmaps) {
    const int w = cell_width(bmp), h = bmp.height * kZoom + kCaptionHeight_px;
    // A cell wraps only when it is not first in its row. For example, 700-pixel cells on a 1600
    // sheet sit at x 16 and 732; a third would end at 2164 with its margin, so it starts the next
    // row.
    if (x > kMargin_px && x + w + kMargin_px > sheet_width) {
      x = kMargin_px;
      y += row_height + kMargin_px;
      row_height = 0;
    }
    cells.push_back({x, y});
    x += w + kMargin_px;
    row_height = std::max(row_height, h);
  }
  // With no bitmaps the sheet is 1600 x 32, margins only.
  Bitmap sheet(gauge::BitmapSize{0, sheet_width, y + row_height + kMargin_px, 24}, kSheet);
  Painter p(sheet);
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const Bitmap stored = as_stored(bitmaps[i]);
    const Cell at = cells[i];
    const int w = stored.width * kZoom, h = stored.height * kZoom;
    // The outline is one pixel larger on each side and is then covered by the picture, leaving a
    // one-pixel frame.
    sheet.fill_rect(at.x - 1, at.y - 1, w + 2, h + 2, kOutline);
    for (int sy = 0; sy < h; ++sy)
      for (int sx = 0; sx < w; ++sx) {
        const Rgb c = stored.at(sx / kZoom, sy / kZoom);
        // Checker squares are 8 sheet pixels, counted from the cell's corner.
        const bool light = (sx / kChecker_px + sy / kChecker_px) % 2 == 0;
        sheet.at(at.x + sx, at.y + sy) = c == kBlack ? (light ? kCheckerLight : kCheckerDark) : c;
      }
    // The caption is left-aligned, with the capitals' middle 12 pixels below the picture.
    p.text(caption(stored), Pt{static_cast<double>(at.x), at.y + h + kCaptionHeight_px / 2.0 + 1},
           kCaptionCap_px, kInk, sans(), 0, Align::left);
  }
  return sheet;
}

std::string write_png(const Bitmap& sheet, const std::string& path) {
  std::vector<unsigned char> rgb;
  rgb.reserve(sheet.pixels.size() * 3);
  for (const Rgb& c : sheet.pixels) {
    rgb.push_back(c.r);
    rgb.push_back(c.g);
    rgb.push_back(c.b);
  }
  std::vector<unsigned char> png;
  const auto append = [](void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out.insert(out.end(), bytes, bytes + size);
  };
  // The row stride is three bytes per pixel with no padding.
  if (!stbi_write_png_to_func(append, &png, sheet.width, sheet.height, 3, rgb.data(),
                              sheet.width * 3))
    return "cannot write " + path;
  return write_whole_file(path, png);
}

}  // namespace art
