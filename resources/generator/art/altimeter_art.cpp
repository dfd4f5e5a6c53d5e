// The altimeter: dial, three pointers, barometric scale card and its window.
#include <cstdio>
#include <string>

#include "art/instrument_pictures.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "instruments/dial_scales.h"

namespace art {
namespace {

using namespace colour;

constexpr double kCardLowestSetting = 28.1;  // at three o'clock on the card

Bitmap baro_card() {
  Bitmap bmp(instruments::bitmap::kBaroCard);
  Painter p(bmp);
  const Pt c{bmp.width / 2.0, bmp.height / 2.0};
  p.disc(c, 126, Rgb{46, 46, 50});
  // one degree of arc per 0.01 inHg, clockwise from three o'clock to 31.5;
  // each number upright when the card brings it into the window
  for (int hundredths = 0; hundredths <= 340; hundredths += 2) {
    const bool tenth = hundredths % 10 == 0;
    p.tick(c, hundredths, tenth ? 91 : 95, 101, tenth ? 1.6 : 1.1, kMarking);
    if (tenth) {
      char label[8];
      std::snprintf(label, sizeof label, "%.1f", kCardLowestSetting + hundredths / 100.0);
      p.text(label, polar(c, 79, hundredths), 7, kMarking, sans_bold(), hundredths);
    }
  }
  return bmp;
}

}  // namespace

Set altimeter() {
  const auto& s = instruments::dial::kAltimeterPointer;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(instruments::bitmap::kAltimeterFace, 14, 7, c, 149, 135);
  Painter p(face);
  // feet within the thousand: a mark every 20, numbered every 100
  for (int ft = 0; ft < 1000; ft += 20) {
    const bool hundred = ft % 100 == 0;
    p.tick(c, dial_angle(s, ft), hundred ? 117 : 123, 133, hundred ? 3.4 : 1.8, kMarking);
  }
  for (int k = 0; k < 10; ++k)
    p.text(std::to_string(k), polar(c, 106, dial_angle(s, k * 100.0)), 17, kMarking);
  p.text("ALT", Pt{c.x, c.y - 56}, 10, kMarking);
  p.text("100 FEET", Pt{c.x, c.y - 42}, 8, kMarking, sans());
  p.text("ALTIMETER", Pt{c.x, c.y + 46}, 9, kMarking, sans());
  p.text("inHg", Pt{247, 196}, 7, kMarking, sans());
  // the barometric window's recess, and an index at its middle row
  p.rounded_rect(227, 128, 40, 57, 2, Rgb{70, 70, 74});
  p.rect(229, 130, 36, 53, Rgb{10, 10, 11});
  p.polygon({{221, 152}, {228, 156}, {221, 160}}, kMarking);
  ridged_knob(p, Pt{38, 273}, 29);
  p.text("BARO", Pt{38, 273}, 7, kMarking, sans());

  Set set;
  set.push_back(std::move(face));
  {  // 10 000 ft: a hub and a thin pointer with a small triangle
    Bitmap b(instruments::bitmap::kAltimeterPointer10000ft);
    Painter n(b);
    const Pt pc = pixel_centre(17, 16);
    n.line(pc, Pt{70, pc.y}, 2.4, Rgb{228, 228, 224});
    n.polygon({{62, pc.y - 6}, {80.5, pc.y}, {62, pc.y + 6}}, Rgb{228, 228, 224});
    n.disc(pc, 14, Rgb{56, 56, 60});
    n.disc(pc, 10, Rgb{80, 80, 86});
    set.push_back(std::move(b));
  }
  {  // 1 000 ft: short wide arrow
    Bitmap b(instruments::bitmap::kAltimeterPointer1000ft);
    Painter n(b);
    const Pt pc = pixel_centre(15, 12);
    blade(n, pc.y, {1, 3}, {72, 5}, {72, 10}, 103.5, Rgb{232, 232, 228});
    n.disc(pc, 8, Rgb{60, 60, 64});
    set.push_back(std::move(b));
  }
  {  // 100 ft: long thin hand with a counterweight
    Bitmap b(instruments::bitmap::kAltimeterPointer100ft);
    Painter n(b);
    const Pt pc = pixel_centre(50, 7);
    blade(n, pc.y, {2, 3.5}, {pc.x, 2.2}, {160, 1.6}, 173.5, Rgb{240, 240, 236});
    n.disc(pc, 7, Rgb{60, 60, 64});
    n.disc(pc, 3.5, Rgb{120, 120, 126});
    set.push_back(std::move(b));
  }
  set.push_back(baro_card());
  set.push_back(window_rect(instruments::bitmap::kBaroWindow));
  return set;
}

}  // namespace art
