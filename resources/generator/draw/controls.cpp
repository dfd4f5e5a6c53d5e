/*
 * Draws panel controls straight into the bitmap through a Painter, layering filled shapes so that
 * each one covers those drawn before it.
 */
#include "draw/controls.h"

namespace art {

void rocker(Painter& p, double x, double w, double h, bool on, const char* label, Rgb body) {
  // The body leaves a 30-pixel band below for the label; for example, h 100 gives a body from 10
  // to 70, split at 40.
  const double top = 10, bottom = h - 30;
  p.rounded_rect(x + 3, top - 3, w - 6, bottom - top + 6, 5, Rgb{18, 18, 20});
  const double mid = (top + bottom) / 2;
  // lit is the body colour 30% toward white, and shade is 55% toward black.
  const Rgb lit = mix(body, Rgb{255, 255, 255}, 0.3), shade = mix(body, Rgb{0, 0, 0}, 0.55);
  // the half pushed in is shaded, the other stands out lit
  p.shaded_rect(x + 6, top, w - 12, mid - top, on ? shade : lit, on ? mix(shade, body, 0.5) : body);
  p.shaded_rect(x + 6, mid, w - 12, bottom - mid, on ? body : mix(shade, body, 0.5),
                on ? lit : shade);
  p.rect(x + 6, mid - 0.5, w - 12, 1, Rgb{20, 20, 22});
  p.text(on ? "ON" : "OFF", Pt{x + w / 2, on ? top + 12 : bottom - 12}, 7, Rgb{240, 240, 236},
         sans());
  p.text(label, Pt{x + w / 2, h - 14}, 8, colour::kMarking, sans());
}

void selector_handle(Painter& p, Pt c, double length, double deg) {
  const Rgb handle{170, 40, 30};
  const Pt tip = polar(c, length, deg), tail = polar(c, length * 0.45, deg + 180);
  // The outline is 28 pixels wide at the tail, 40 at the pivot and 8 near the tip, closing at the
  // tip.
  p.polygon({polar(tail, 14, deg + 90), polar(c, 20, deg + 90), polar(tip, 4, deg + 90), tip,
             polar(tip, 4, deg - 90), polar(c, 20, deg - 90), polar(tail, 14, deg - 90)},
            handle);
  p.line(c, polar(c, length * 0.9, deg), 3, Rgb{240, 240, 236});
  // The hub is drawn last, over the bar and the stripe's start.
  p.shaded_disc(c, 12, Rgb{150, 150, 156}, Rgb{50, 50, 54});
}

void close_button(Painter& p, double x, double y, double size) {
  p.rect(x, y, size, size, Rgb{200, 200, 196});
  p.rect(x + 2, y + 2, size - 4, size - 4, Rgb{80, 30, 28});
  p.line(Pt{x + 7, y + 7}, Pt{x + size - 7, y + size - 7}, 4, Rgb{240, 240, 236});
  p.line(Pt{x + size - 7, y + 7}, Pt{x + 7, y + size - 7}, 4, Rgb{240, 240, 236});
}

}  // namespace art
