// Bitmaps of module PanelLeft: the side wall with the fuel selector's marks
// and the handle at fuel off, left tank and right tank.
#include "art/art_sets.h"
#include "draw/controls.h"
#include "draw/kit.h"
#include "panel_views/panel_views_bitmaps.h"

namespace art {
namespace {

using namespace colour;
namespace bitmap = panel_views::bitmap::left;

// The handle turns about this wall point; the icon stands at (103, 45).
constexpr Pt kHandleCentre{280, 230};

}  // namespace

std::vector<Bitmap> panel_left_set() {
  std::vector<Bitmap> set;
  Bitmap wall(bitmap::kSideWall);
  Painter p(wall);
  p.shaded_rect(0, 0, wall.width, wall.height, Rgb{96, 92, 86}, Rgb{62, 60, 56});
  p.disc(kHandleCentre, 150, Rgb{40, 40, 44});
  p.disc(kHandleCentre, 146, Rgb{206, 200, 184});
  p.disc(kHandleCentre, 118, Rgb{40, 40, 44});
  // lettering on the light ring, at the three marks
  const Rgb ink{30, 30, 32};
  p.text("L TANK 25 GAL", polar(kHandleCentre, 132, from_bearing(0)), 12, ink);
  p.text("R TANK", polar(kHandleCentre, 132, from_bearing(90)), 10, ink, sans_bold(), 90);
  p.text("FUEL OFF", polar(kHandleCentre, 132, from_bearing(270)), 10, kRed, sans_bold(), -90);
  close_button(p, 430, 23, 46);
  set.push_back(std::move(wall));
  const double headings[] = {270, 0, 90};  // off, left tank, right tank
  for (int frame = 0; frame < bitmap::kFuelSelectorHandle.frames; ++frame) {
    Bitmap b(bitmap::kFuelSelectorHandle.frame(frame));
    Painter n(b);
    selector_handle(n, Pt{kHandleCentre.x - 103, kHandleCentre.y - 45}, 110,
                    from_bearing(headings[frame]));
    set.push_back(std::move(b));
  }
  return set;
}

}  // namespace art
