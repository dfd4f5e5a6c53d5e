/*
 * Shared instrument parts. Painter helpers draw discs, ticks and polygons back to front, and
 * builders return fresh bitmaps of a given size: faces, compass cards, digit strips and window
 * masks. dimmed changes a copy taken by value.
 */
#include "draw/kit.h"

#include <cstdio>

namespace art {

void round_case(Painter& p, Pt c, double r_case, double r_face, Rgb face) {
  // Back to front: the bezel, then a darker lip 3 pixels outside the face, then the face over
  // both.
  p.shaded_disc(c, r_case, colour::kBezelLight, colour::kBezelDark);
  p.shaded_disc(c, r_face + 3, colour::kBezelDark, Rgb{90, 90, 96});
  p.disc(c, r_face, face);
}

void screw(Painter& p, Pt c, double r) {
  p.shaded_disc(c, r, Rgb{150, 150, 155}, Rgb{50, 50, 55});
  // The slot runs diagonally from upper left to lower right, 0.35 r wide.
  p.line(polar(c, r * 0.8, 225), polar(c, r * 0.8, 45), r * 0.35, Rgb{30, 30, 32});
}

void corner_screws(Painter& p, double w, double h, double inset, double r) {
  for (Pt s :
       {Pt{inset, inset}, Pt{w - inset, inset}, Pt{inset, h - inset}, Pt{w - inset, h - inset}})
    screw(p, s, r);
}

void ridged_knob(Painter& p, Pt c, double r, Rgb body) {
  p.disc(c, r, Rgb{16, 16, 18});
  // There are 36 ridges from 0.82 r to the rim. The body at 0.8 r leaves them showing as a toothed
  // ring.
  for (int k = 0; k < 36; ++k) p.tick(c, k * 10.0, r * 0.82, r, r * 0.12, Rgb{80, 80, 86});
  p.shaded_disc(c, r * 0.8, mix(body, Rgb{255, 255, 255}, 0.25), mix(body, Rgb{0, 0, 0}, 0.4));
}

void pointer_knob(Painter& p, Pt c, double r, double deg) {
  p.disc(c, r, Rgb{14, 14, 16});
  p.shaded_disc(c, r * 0.92, Rgb{95, 95, 100}, Rgb{28, 28, 30});
  // A wide dark bar is drawn first, then a narrow light stripe on it from 0.3 r outward.
  p.tick(c, deg, 0, r * 0.95, r * 0.3, Rgb{30, 30, 32});
  p.tick(c, deg, r * 0.3, r * 0.92, r * 0.12, colour::kMarking);
}

Bitmap round_face(const gauge::BitmapSize& size, double screw_inset, double screw_r, Pt c,
                  double r_case, double r_face) {
  Bitmap face(size);
  Painter p(face);
  // The screws come first, so a case that reaches the corners covers them.
  corner_screws(p, face.width, face.height, screw_inset, screw_r);
  round_case(p, c, r_case, r_face);
  return face;
}

void blade(Painter& p, double y, BladePoint tail, BladePoint waist, BladePoint shoulder,
           double tip_x, Rgb colour) {
  p.polygon({{tail.x, y - tail.half},
             {waist.x, y - waist.half},
             {shoulder.x, y - shoulder.half},
             {tip_x, y},
             {shoulder.x, y + shoulder.half},
             {waist.x, y + waist.half},
             {tail.x, y + tail.half}},
            colour);
}

void index_marks(Painter& p, Pt c, double r_in, double r_out) {
  // k runs from 1 to 7, giving marks at bearings 45 to 315 and none at the top.
  for (int k = 1; k < 8; ++k) p.tick(c, from_bearing(45 * k), r_in, r_out, 3, colour::kMarking);
}

Bitmap compass_card(const gauge::BitmapSize& card, double r_outer, double r_inner, double letter_px,
                    Rgb ring) {
  Bitmap bmp(card);
  Painter p(bmp);
  const Pt c{bmp.width / 2.0, bmp.height / 2.0};
  p.ring(c, r_inner, r_outer, ring);
  for (int deg = 0; deg < 360; deg += 5) {
    // For example, with r_outer 100 the ten-degree ticks run 11 pixels, from 88 to 99, and the
    // others run 6.
    const double len = deg % 10 == 0 ? r_outer * 0.11 : r_outer * 0.06;
    p.tick(c, from_bearing(deg), r_outer - len - 1, r_outer - 1, deg % 10 == 0 ? 2.0 : 1.4,
           colour::kMarking);
  }
  static const char* const kLabels[] = {"N", "3",  "6",  "E", "12", "15",
                                        "S", "21", "24", "W", "30", "33"};
  for (int k = 0; k < 12; ++k) {
    const double bearing = k * 30.0;
    // Every third label (N, E, S, W) is 15% larger and in the marking colour. Turning each label
    // by its bearing puts its top outward.
    const bool cardinal = k % 3 == 0;
    p.text(kLabels[k], polar(c, r_outer * 0.73, from_bearing(bearing)),
           letter_px * (cardinal ? 1.15 : 1.0), cardinal ? colour::kMarking : Rgb{225, 225, 220},
           sans_bold(), bearing);
  }
  // the 45-degree diamonds between the labels
  for (int k = 0; k < 4; ++k) {
    const double a = from_bearing(45 + 90 * k);
    const Pt tip = polar(c, r_outer * 0.78, a);
    const Pt base = polar(c, r_outer * 0.66, a);
    // Each diamond is a triangle 7 pixels wide at 0.66 r_outer, pointing out to 0.78 r_outer.
    const Pt side = polar(base, 3.5, a + 90), other = polar(base, 3.5, a - 90);
    p.polygon({tip, side, other}, colour::kMarking);
  }
  return bmp;
}

Bitmap digit_strip(const gauge::BitmapSize& strip, Rgb digit, Rgb ground, double cap_px) {
  Bitmap bmp(strip, ground);
  Painter p(bmp);
  // This is integer division. For example, a 205-pixel strip gives steps of 20: digit 9 is centred
  // at 190, and rows 200 to 204 stay ground.
  const int step = strip.height / 10;
  for (int d = 0; d < 10; ++d)
    p.text(std::to_string(d), Pt{strip.width / 2.0, step * d + step / 2.0}, cap_px, digit,
           sans_bold());
  return bmp;
}

Bitmap window_rect(const gauge::BitmapSize& window) { return Bitmap(window, Rgb{255, 255, 255}); }

Bitmap window_disc(const gauge::BitmapSize& window) {
  Bitmap bmp(window);
  const int width = bmp.width, height = bmp.height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Coordinates are divided by half the window's size, so the white area is the ellipse
      // inscribed in the window, tested at pixel centres.
      const double dx = (x + 0.5 - width / 2.0) / (width / 2.0),
                   dy = (y + 0.5 - height / 2.0) / (height / 2.0);
      if (dx * dx + dy * dy <= 1.0) bmp.at(x, y) = Rgb{255, 255, 255};
    }
  return bmp;
}

Bitmap dimmed(Bitmap bmp) {
  for (Rgb& p : bmp.pixels) {
    if (p == kBlack) continue;
    // Integer arithmetic rounds down, so 255 becomes 153.
    p = Rgb{static_cast<std::uint8_t>(p.r * 6 / 10), static_cast<std::uint8_t>(p.g * 6 / 10),
            static_cast<std::uint8_t>(p.b * 6 / 10)};
    // A dark colour such as {1, 1, 1} falls to pure black, which the contact sheet shows as
    // transparent. It is lifted back to {1, 1, 1}.
    if (p == kBlack) p = Rgb{1, 1, 1};
  }
  return bmp;
}

void lit_lens(Painter& p, Pt c, double r, Rgb col) {
  // The rim is the colour 35% toward black; the centre is 55% toward white.
  p.disc(c, r, mix(col, Rgb{0, 0, 0}, 0.35));
  p.disc(c, r * 0.8, col);
  p.disc(c, r * 0.45, mix(col, Rgb{255, 255, 255}, 0.55));
}

}  // namespace art
