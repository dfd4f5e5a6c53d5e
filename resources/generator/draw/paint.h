// Anti-aliased drawing into a bitmap: every shape is an inside test sampled
// 4 x 4 times per pixel, and its colour is laid over the pixel by the share of
// samples inside.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bitmap.h"
#include "draw/font.h"
#include "draw/geometry.h"

namespace art {

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

enum class Align { left, centre, right };

class Painter {
 public:
  explicit Painter(Bitmap& bitmap) : bmp_(bitmap) {}

  // The general form: inside(x, y) decides coverage within the box, and
  // colour(x, y) gives the colour at each pixel centre.
  template <class Inside, class Colour>
  void fill(double x0, double y0, double x1, double y1, Inside inside, Colour colour) {
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(bmp_.width, static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(bmp_.height, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y)
      for (int x = px0; x < px1; ++x) {
        int hits = 0;
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 4; ++i) hits += inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
        if (hits == 0) continue;
        Rgb& p = bmp_.at(x, y);
        p = mix(p, colour(x + 0.5, y + 0.5), hits / 16.0);
      }
  }

  void rect(double x, double y, double w, double h, Rgb c);
  void rounded_rect(double x, double y, double w, double h, double r, Rgb c);
  // A rectangle lit from above: top colour to bottom colour.
  void shaded_rect(double x, double y, double w, double h, Rgb top, Rgb bottom);
  void disc(Pt c, double r, Rgb colour);
  // A disc lit from the upper left: light at the lit edge, dark at the other.
  void shaded_disc(Pt c, double r, Rgb light, Rgb dark);
  void ring(Pt c, double r_in, double r_out, Rgb colour);
  // The band between two radii from one angle clockwise to another.
  void arc_band(Pt c, double r_in, double r_out, double from_deg, double to_deg, Rgb colour);
  // A straight stroke with square ends.
  void line(Pt a, Pt b, double width, Rgb colour);
  // A radial mark from r_in to r_out at an angle.
  void tick(Pt c, double deg, double r_in, double r_out, double width, Rgb colour);
  void polygon(const std::vector<Pt>& points, Rgb colour);
  // Several outlines filled by the non-zero winding rule (glyphs, holes).
  void contours(const Contours& shapes, Rgb colour);

  // Text centred on `at` (horizontally by `align`, vertically on the
  // capitals' middle), turned clockwise by rotate_deg about that point.
  void text(const std::string& s, Pt at, double cap_px, Rgb colour, const Font& font = sans_bold(),
            double rotate_deg = 0, Align align = Align::centre);

 private:
  Bitmap& bmp_;
};

}  // namespace art
