// Backgrounds of the aircraft's panel windows (24 bits, not module bitmaps):
// the main panel's paint with its lettering: the window buttons under the
// invisible window spots, the radio switch names and, in the build without
// tachometer, the blanking plate where the tachometer would be; and the
// window selector's buttons. The positions are those of the gauges in
// resources/panels/*/panel.cfg, whose design units are these pixels.
//
// Bitmap 1: main panel, full build; 2: main panel without tachometer;
// 3: window selector. The build copies them into the panel folders under the
// names that panel.cfg gives.
#include <string>
#include <vector>

#include "art/art_sets.h"
#include "draw/kit.h"
#include "frame/bitmap_size.h"

namespace art {
namespace {

// The panel folders' backgrounds, each at its window's design size: 1 the
// main panel, 2 the main panel without tachometer, 3 the window selector.
constexpr gauge::BitmapSize kMainPanel{1, 1400, 800, 24};
constexpr gauge::BitmapSize kMainPanelNoTach = kMainPanel.renumbered(2);
constexpr gauge::BitmapSize kWindowSelector{3, 300, 330, 24};
constexpr int kMainWidth = kMainPanel.width, kMainHeight = kMainPanel.height;
constexpr Rgb kMainPaint{58, 62, 66};
constexpr Rgb kSelectorPaint{48, 52, 56};
constexpr Rgb kLettering{225, 225, 215};
constexpr Rgb kButtonFace{72, 76, 81};
constexpr Rgb kButtonEdge{32, 34, 37};
constexpr double kLetterCapPx = 10;

// A window spot's button: a raised plate of the spot's size with its name.
void button(Painter& p, double x, double y, const std::string& name) {
  constexpr double w = 90, h = 36;
  p.rounded_rect(x, y, w, h, 5, kButtonEdge);
  p.rounded_rect(x + 1, y + 1, w - 2, h - 2, 4, mix(kButtonFace, Rgb{255, 255, 255}, 0.12));
  p.rounded_rect(x + 2, y + 2, w - 3, h - 3, 4, kButtonFace);
  p.text(name, Pt{x + w / 2, y + h / 2}, kLetterCapPx, kLettering, sans());
}

// Lettering that starts at x, its capitals centred on y.
void label(Painter& p, double x, double y, const std::string& text) {
  p.text(text, Pt{x, y}, kLetterCapPx, kLettering, sans(), 0, Align::left);
}

// A window spot: a button under an invisible window gauge, or (name_only)
// the name beside a gauge that draws its own button, centred on y.
struct Spot {
  double x, y;
  const char* name;
  bool name_only = false;
};

void window_spots(Painter& p, const std::vector<Spot>& spots) {
  for (const Spot& s : spots)
    if (s.name_only)
      label(p, s.x, s.y, s.name);
    else
      button(p, s.x, s.y, s.name);
}

// An engraved line across: a dark groove with a light lower edge.
void groove(Painter& p, double x, double y, double w, double h) {
  p.rect(x, y, w, h, mix(kMainPaint, Rgb{0, 0, 0}, 0.45));
  p.rect(x, y + h, w, 1, mix(kMainPaint, Rgb{255, 255, 255}, 0.15));
}

Bitmap main_panel(const gauge::BitmapSize& size, bool tachometer) {
  Bitmap bmp(size, kMainPaint);
  Painter p(bmp);
  // the panel's edge, lit from above
  p.rect(0, 0, kMainWidth, 3, mix(kMainPaint, Rgb{255, 255, 255}, 0.18));
  p.rect(0, 0, 3, kMainHeight, mix(kMainPaint, Rgb{255, 255, 255}, 0.10));
  p.rect(0, kMainHeight - 3, kMainWidth, 3, mix(kMainPaint, Rgb{0, 0, 0}, 0.45));
  p.rect(kMainWidth - 3, 0, 3, kMainHeight, mix(kMainPaint, Rgb{0, 0, 0}, 0.35));
  corner_screws(p, kMainWidth, kMainHeight, 11, 5);

  // the window spots under their heading and an engraved line
  label(p, 830, 597, "Windows");
  groove(p, 900, 597, 495, 2);
  window_spots(p, {{830, 612, "Controls"},
                   {925, 612, "Fuel"},
                   {1020, 612, "VFR panel"},
                   {1115, 612, "Engine"},
                   {1210, 612, "Left wall"},
                   {1305, 612, "Console"},
                   {830, 662, "Switches"},
                   {925, 662, "Compass"},
                   {1020, 662, "Overhead"},
                   {1141, 680, "Avionics", true},
                   {1210, 662, "Open"},
                   {1305, 662, "Close"}});

  label(p, 1065, 542, "COM 1/2");
  label(p, 1185, 542, "ADF audio");

  if (!tachometer) {
    // a blanking plate over the tachometer's hole
    const Pt centre{600 + 103.5, 250 + 103.5};
    p.shaded_disc(centre, 96, mix(kMainPaint, Rgb{0, 0, 0}, 0.55),
                  mix(kMainPaint, Rgb{255, 255, 255}, 0.1));
    p.disc(centre, 92, mix(kMainPaint, Rgb{0, 0, 0}, 0.25));
    for (double deg : {45.0, 135.0, 225.0, 315.0}) screw(p, polar(centre, 78, deg), 4);
    p.text("(no tachometer)", centre, kLetterCapPx, kLettering, sans());
  }
  return bmp;
}

Bitmap window_selector() {
  Bitmap bmp(kWindowSelector, kSelectorPaint);
  Painter p(bmp);
  window_spots(p, {{10, 10, "Controls"},
                   {105, 10, "Fuel"},
                   {200, 10, "VFR panel"},
                   {10, 60, "Engine"},
                   {105, 60, "Left wall"},
                   {200, 60, "Console"},
                   {10, 110, "Switches"},
                   {105, 110, "Compass"},
                   {200, 110, "Overhead"},
                   {36, 178, "Avionics", true},
                   {105, 160, "Open"},
                   {200, 160, "Close"}});
  return bmp;
}

}  // namespace

std::vector<Bitmap> aircraft_panel_set() {
  std::vector<Bitmap> set;
  set.push_back(main_panel(kMainPanel, true));
  set.push_back(main_panel(kMainPanelNoTach, false));
  set.push_back(window_selector());
  return set;
}

}  // namespace art
