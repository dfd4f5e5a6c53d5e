/*
 * Implements the Painter's shapes. Each shape hands fill a bounding box, an inside test and a
 * colour function, and fill averages 16 samples per pixel. Outlines go through contours, which
 * tests samples by winding number. Text reaches contours from Font::outline after alignment and
 * rotation.
 */
#include "draw/paint.h"

namespace art {
namespace {

std::uint8_t channel(double v) {
  // Rounds half up, then clamps to 0..255, so mix tolerates t outside 0..1.
  return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

// Winding number of (x, y) about closed outlines.
int winding(const Contours& shapes, double x, double y) {
  int w = 0;
  for (const auto& s : shapes) {
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Pt a = s[i], b = s[(i + 1) % n];
      // An edge counts only if it crosses the sample's row. The start is tested with <= and the
      // end with >, so a vertex shared by two edges counts once. Crossings one way add 1 and the
      // other way subtract 1. The last point links back to the first.
      if (a.y <= y) {
        if (b.y > y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) > 0) ++w;
      } else if (b.y <= y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) < 0) {
        --w;
      }
    }
  }
  return w;
}

// Clockwise sweep from `from` to `deg`, 0 to 360.
double sweep(double from, double deg) {
  double d = std::fmod(deg - from, 360.0);
  // fmod keeps the sign, so from 350 to 10 gives -340, which becomes 20.
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  return Rgb{channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t),
             channel(a.b + (b.b - a.b) * t)};
}

void Painter::rect(double x, double y, double w, double h, Rgb c) {
  // Bounds are half-open, so touching rectangles share no samples.
  fill(
      x, y, x + w, y + h,
      [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; },
      [&](double, double) { return c; });
}

void Painter::rounded_rect(double x, double y, double w, double h, double r, Rgb c) {
  fill(
      x, y, x + w, y + h,
      [&](double px, double py) {
        if (px < x || px >= x + w || py < y || py >= y + h) return false;
        // dx and dy measure how far the sample lies beyond the rectangle shrunk by r. Requiring
        // them to be within r rounds only the corners.
        const double dx = std::max({x + r - px, 0.0, px - (x + w - r)});
        const double dy = std::max({y + r - py, 0.0, py - (y + h - r)});
        return dx * dx + dy * dy <= r * r;
      },
      [&](double, double) { return c; });
}

void Painter::shaded_rect(double x, double y, double w, double h, Rgb top, Rgb bottom) {
  fill(
      x, y, x + w, y + h,
      [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; },
      [&](double, double py) { return mix(top, bottom, std::clamp((py - y) / h, 0.0, 1.0)); });
}

void Painter::disc(Pt c, double r, Rgb colour) {
  fill(
      c.x - r, c.y - r, c.x + r, c.y + r,
      [&](double x, double y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; },
      [&](double, double) { return colour; });
}

void Painter::shaded_disc(Pt c, double r, Rgb light, Rgb dark) {
  fill(
      c.x - r, c.y - r, c.x + r, c.y + r,
      [&](double x, double y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; },
      [&](double x, double y) {
        // The offset is projected onto the diagonal. The upper-left edge gives t 0, the light
        // colour; the lower-right gives t 1, the dark one.
        const double t = ((x - c.x) + (y - c.y)) / (2.0 * r * 0.7071) * 0.5 + 0.5;
        return mix(light, dark, std::clamp(t, 0.0, 1.0));
      });
}

void Painter::ring(Pt c, double r_in, double r_out, Rgb colour) {
  fill(
      c.x - r_out, c.y - r_out, c.x + r_out, c.y + r_out,
      [&](double x, double y) {
        const double d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        return d2 <= r_out * r_out && d2 >= r_in * r_in;
      },
      [&](double, double) { return colour; });
}

void Painter::arc_band(Pt c, double r_in, double r_out, double from_deg, double to_deg,
                       Rgb colour) {
  const double span = sweep(from_deg, to_deg);
  fill(
      c.x - r_out, c.y - r_out, c.x + r_out, c.y + r_out,
      [&](double x, double y) {
        const double d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        if (d2 > r_out * r_out || d2 < r_in * r_in) return false;
        // With y downward, atan2 gives clockwise screen degrees. For example, a band from 300 to
        // 60 spans 120, and a sample at 0 sweeps 60, so it is inside.
        const double a = std::atan2(y - c.y, x - c.x) * 180.0 / std::numbers::pi;
        return sweep(from_deg, a) <= span;
      },
      [&](double, double) { return colour; });
}

void Painter::line(Pt a, Pt b, double width, Rgb colour) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Written this way so that a zero or NaN length draws nothing.
  if (!(len > 0)) return;
  // The half-width normal offsets both ends, so the stroke stops flush at a and b.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
          colour);
}

void Painter::tick(Pt c, double deg, double r_in, double r_out, double width, Rgb colour) {
  line(polar(c, r_in, deg), polar(c, r_out, deg), width, colour);
}

void Painter::polygon(const std::vector<Pt>& points, Rgb colour) { contours({points}, colour); }

void Painter::contours(const Contours& shapes, Rgb colour) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& s : shapes)
    for (const Pt& p : s) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  // With no points the box stays inverted, so nothing is drawn.
  if (x0 > x1) return;
  fill(
      x0, y0, x1, y1, [&](double x, double y) { return winding(shapes, x, y) != 0; },
      [&](double, double) { return colour; });
}

void Painter::text(const std::string& s, Pt at, double cap_px, Rgb colour, const Font& font,
                   double rotate_deg, Align align) {
  Contours shapes = font.outline(s, cap_px);
  const double w = font.width(s, cap_px);
  const double shift_x = align == Align::left ? 0 : align == Align::centre ? -w / 2 : -w;
  const double c = std::cos(radians(rotate_deg)), sn = std::sin(radians(rotate_deg));
  for (auto& contour : shapes)
    for (Pt& p : contour) {
      // The capitals' tops lie at -cap_px above the baseline, so adding half of cap_px puts their
      // middle on y 0, the point turned about.
      const double x = p.x + shift_x, y = p.y + cap_px / 2;
      // With y downward, a positive angle turns clockwise.
      p = {at.x + x * c - y * sn, at.y + x * sn + y * c};
    }
  contours(shapes, colour);
}

}  // namespace art
