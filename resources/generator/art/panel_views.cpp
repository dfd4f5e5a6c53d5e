// Bitmaps of module PanelViews: the floor console with flap lever, trim wheel
// and trim marker; the throttle and mixture knobs; the overhead panel and its
// lit lenses.
#include <string>

#include "art/art_sets.h"
#include "draw/controls.h"
#include "draw/kit.h"
#include "panel_views/panel_views_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace bitmap = panel_views::bitmap::views;

constexpr Rgb kConsole{52, 50, 48};

// The console: flap slot with its positions, trim wheel slot with DN, N and
// UP beside the marker's travel, the readout's frame and the close button.
Bitmap console() {
  Bitmap bmp(bitmap::kConsole);
  Painter p(bmp);
  p.shaded_rect(0, 0, bmp.width, bmp.height, Rgb{66, 64, 62}, Rgb{38, 37, 36});
  p.rounded_rect(120, 10, 260, 640, 30, kConsole);
  p.rounded_rect(279, 30, 14, 334, 6, Rgb{16, 16, 18});      // flap lever slot
  const char* const flap_marks[] = {"0", "10", "20", "30"};  // frames 0 to 3, lowest lever first
  for (int k = 0; k < 4; ++k) {
    const double y = 322 - k * 96.0;
    p.line(Pt{300, y}, Pt{318, y}, 2, kMarking);
    p.text(flap_marks[k], Pt{340, y}, 12, kMarking);
  }
  p.text("FLAPS", Pt{200, 40}, 14, kMarking);
  p.rounded_rect(266, 406, 38, 202, 8, Rgb{16, 16, 18});  // trim wheel slot
  p.text("DN", Pt{220, 430}, 10, kMarking);
  p.text("N", Pt{220, 500}, 10, kMarking);
  p.text("UP", Pt{220, 570}, 10, kMarking);
  p.line(Pt{243, 430}, Pt{243, 572}, 2, kMarking);
  p.text("TRIM", Pt{170, 500}, 12, kMarking);
  p.rect(208, 533, 154, 29, Rgb{150, 150, 150});  // the readout's frame
  close_button(p, 429, 27, 46);
  return bmp;
}

Set flap_lever() {
  Set set;
  for (int k = 0; k < 4; ++k) {  // lowest to highest
    Bitmap b(bitmap::kFlapLever.frame(k));
    Painter p(b);
    const double y = 305 - k * 96.0;
    p.rect(39, y - 20, 10, 40, Rgb{150, 150, 156});
    p.rounded_rect(10, y - 28, 68, 34, 8, Rgb{30, 30, 32});
    p.rounded_rect(13, y - 25, 62, 28, 6, Rgb{225, 225, 220});
    p.text("FLAP", Pt{44, y - 11}, 9, Rgb{30, 30, 32});
    set.push_back(std::move(b));
  }
  return set;
}

// The trim wheel edge-on: ridges that move on by a sixth of their pitch per frame.
Set trim_wheel() {
  Set set;
  for (int k = 0; k < 6; ++k) {
    Bitmap b(bitmap::kTrimWheel.frame(k));
    Painter p(b);
    p.shaded_rect(3, 0, 24, b.height, Rgb{70, 70, 74}, Rgb{40, 40, 44});
    for (double y = k * 2.0; y < b.height; y += 12) p.rect(3, y, 24, 4, Rgb{20, 20, 22});
    p.rect(3, 0, 4, b.height, Rgb{90, 90, 94});
    set.push_back(std::move(b));
  }
  return set;
}

Bitmap trim_marker() {
  Bitmap b(bitmap::kTrimMarker);
  Painter p(b);
  p.polygon({{0, 3}, {10, 0}, {10, 6}}, kMarking);
  return b;
}

Bitmap throttle_knob() {
  Bitmap b(bitmap::kThrottleKnob);
  Painter p(b);
  const Pt c{143.5, 121.5};
  p.disc(c, 70, Rgb{22, 22, 24});  // a black cylinder end-on, rimmed
  p.shaded_disc(c, 64, Rgb{70, 70, 74}, Rgb{14, 14, 16});
  p.disc(c, 40, Rgb{30, 30, 33});
  p.text("THROTTLE", Pt{c.x, c.y + 90}, 12, kMarking);
  return b;
}

Bitmap mixture_knob() {
  Bitmap b(bitmap::kMixtureKnob);
  Painter p(b);
  const Pt c{81.5, 80};
  std::vector<Pt> star;
  for (int k = 0; k < 16; ++k) star.push_back(polar(c, k % 2 ? 44 : 58, k * 22.5));
  p.polygon(star, Rgb{190, 30, 25});
  p.shaded_disc(c, 36, Rgb{230, 70, 60}, Rgb{120, 15, 10});
  p.text("MIXTURE", Pt{c.x, 160}, 11, kMarking);
  return b;
}

Bitmap overhead() {
  Bitmap bmp(bitmap::kOverhead);
  Painter p(bmp);
  p.shaded_rect(0, 0, bmp.width, bmp.height, Rgb{150, 146, 138}, Rgb{100, 96, 90});
  p.rounded_rect(20, 20, 472, 449, 30, Rgb{124, 120, 114});
  // the unlit lenses under the lit frames
  p.rounded_rect(260, 212, 193, 161, 30, Rgb{60, 58, 56});
  p.rounded_rect(268, 220, 177, 145, 26, Rgb{170, 170, 162});
  p.rounded_rect(187, 58, 134, 102, 24, Rgb{60, 58, 56});
  p.rounded_rect(194, 65, 120, 88, 20, Rgb{120, 40, 36});
  p.text("MAP LIGHT", Pt{356, 392}, 12, Rgb{40, 40, 40});
  p.text("NIGHT", Pt{254, 178}, 12, Rgb{40, 40, 40});
  close_button(p, 440, 22, 50);
  return bmp;
}

Bitmap lens(const gauge::BitmapSize& size, Rgb lit) {
  Bitmap b(size);
  const int w = b.width, h = b.height;
  Painter p(b);
  p.rounded_rect(0, 0, w, h, h * 0.18, mix(lit, Rgb{0, 0, 0}, 0.4));
  p.fill(
      0, 0, w, h, [&](double x, double y) { return x > 7 && x < w - 7 && y > 7 && y < h - 7; },
      [&](double x, double y) {
        const double d = std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h);
        return mix(mix(lit, Rgb{255, 255, 255}, 0.7), lit, std::min(1.0, d * 2.2));
      });
  return b;
}

}  // namespace

std::vector<Bitmap> panel_views_set() {
  Set set;
  set.push_back(console());
  add(set, flap_lever());
  add(set, trim_wheel());
  set.push_back(trim_marker());
  set.push_back(black(bitmap::kControlsBackground));
  set.push_back(throttle_knob());
  set.push_back(mixture_knob());
  set.push_back(overhead());
  set.push_back(lens(bitmap::kWhiteLensLit, Rgb{235, 230, 200}));
  set.push_back(lens(bitmap::kRedLensLit, Rgb{230, 50, 40}));
  return set;
}

}  // namespace art
