// Bitmaps of module RadioStack: placeholders of the final sizes until the
// artwork is drawn.
#include "bitmap.h"

namespace art {
namespace {

struct Size {
  int number, width, height;
};

// Frames of one icon are consecutive numbers of one size.
constexpr Size kBitmaps[] = {
    // radioMain
    {272, 600, 537},  // the stacked panel
    {274, 18, 300},
    {275, 18, 30},  // COM and NAV digit strip and window
    {277, 114, 67},
    {278, 114, 67},
    {279, 114, 67},  // COM 1 knob OFF, ON, TEST
    {291, 60, 50},
    {292, 60, 50},  // COM 2 power knob off, on
    {294, 52, 33},
    {295, 52, 33},  // transfer button released, pressed
    {305, 18, 240},
    {306, 18, 24},  // transponder digit strip and window
    {307, 26, 29},  // reply lamp lit
    {309, 104, 63},
    {310, 104, 63},
    {311, 104, 63},  // mode knob OFF, SBY, ON,
    {312, 104, 63},
    {313, 104, 63},  // ALT, TEST
    {368, 113, 67},
    {369, 113, 67},
    {370, 113, 67},  // NAV 1 knob OFF, VOICE, IDENT
    // RadioAdf
    {321, 500, 111},
    {323, 51, 52},
    {324, 51, 52},  // power knob off, on
    // RadioAudio
    {336, 603, 126},
    {338, 26, 81},
    {339, 26, 81},
    {340, 26, 81},  // marker lamps: blue, amber, white lit
    {342, 16, 24},  // button lamp lit
    // RadioComSW and RadioAdfSW
    {352, 25, 40},
    {354, 25, 40},
    {355, 25, 40},  // lever down, up
};

std::vector<Bitmap> draw() {
  std::vector<Bitmap> set;
  for (const Size& s : kBitmaps) set.push_back(placeholder(s.number, s.width, s.height, 8));
  return set;
}

const bool registered = register_art_set("RadioStack", draw);

}  // namespace
}  // namespace art
