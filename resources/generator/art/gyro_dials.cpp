// Turn coordinator and directional gyro.
#include "art/instrument_pictures.h"
#include "dial_marks.h"
#include "draw/dial.h"
#include "draw/kit.h"
#include "instruments/dial_scales.h"

namespace art {

using namespace colour;

Set turn_coordinator(const instruments::bitmap::TurnCoordinatorBitmaps& bitmaps) {
  const auto& s = instruments::dial::kTurnRate;
  const Pt c = dial_centre(s);
  Bitmap face = round_face(bitmaps.face, 16, 8, Pt{151, 151}, 150, 136);
  Painter p(face);
  // wings level and the two-minute turn marks: the right wing tip meets the
  // marks of 0 and +546, the left wing tip (half a turn round) those of 0 and -546
  const marks::Ring r = marks::kTurnRate;
  for (double a :
       {dial_angle(s, 0), dial_angle(s, 546), dial_angle(s, 0) + 180, dial_angle(s, -546) + 180})
    p.tick(c, a, r.r_in - 4, r.r_out + 8, 6, kMarking);
  p.text("L", polar(c, 84, dial_angle(s, -546) + 180 + 9), 14, kMarking);
  p.text("R", polar(c, 84, dial_angle(s, 546) - 9), 14, kMarking);
  p.text("TURN COORDINATOR", Pt{151, 62}, 9, kMarking, sans());
  p.text("2 MIN", Pt{151, 252}, 10, kMarking);
  p.text("NO PITCH", Pt{151, 266}, 6, kMarking, sans());
  p.text("INFORMATION", Pt{151, 275}, 6, kMarking, sans());
  // the inclinometer tube, curving up by 1 pixel per 9 to either side
  const double ball_y = 190 + 18.5;
  auto tube_y = [&](double x) { return ball_y - std::abs(x - 151.5) / 9.0; };
  p.fill(
      88, ball_y - 24, 216, ball_y + 17,
      [&](double x, double y) {
        if (x < 92 || x > 211) return false;
        return std::abs(y - tube_y(x)) <= 14.5;
      },
      [&](double, double y) {
        return mix(Rgb{228, 226, 210}, Rgb{150, 148, 136}, (y - ball_y + 20) / 40);
      });
  for (double x : {151.5 - 15, 151.5 + 15})
    p.line(Pt{x, tube_y(x) - 15}, Pt{x, tube_y(x) + 15}, 2, Rgb{20, 20, 20});
  // the flag that shows in its window at (218, 119) when uncovered
  p.rect(218, 119, 25, 31, Rgb{200, 30, 25});
  for (int k = -2; k < 4; ++k)
    p.polygon({{218.0 + k * 10, 150},
               {224.0 + k * 10, 150},
               {249.0 + k * 10, 119},
               {243.0 + k * 10, 119}},
              Rgb{240, 240, 236});
  p.rect(212, 119, 6, 31, Rgb{24, 24, 26});
  p.rect(243, 119, 8, 31, Rgb{24, 24, 26});

  Set set;
  set.push_back(std::move(face));
  set.push_back(Bitmap(bitmaps.flag_cover, Rgb{26, 26, 28}));  // hides the flag
  {
    Bitmap b(bitmaps.ball);
    Painter n(b);
    n.shaded_disc(Pt{13.5, 18.5}, 12.5, Rgb{90, 90, 96}, Rgb{14, 14, 16});
    n.disc(Pt{9.5, 14.5}, 3, Rgb{160, 160, 166});
    set.push_back(std::move(b));
  }
  {  // the aircraft from behind, wings level, the pivot in its fuselage
    Bitmap b(bitmaps.aircraft_symbol);
    Painter n(b);
    const Pt pc = pixel_centre(97, 37);
    const Rgb white{238, 238, 234};
    n.polygon({{2, pc.y - 2.5},
               {pc.x - 10, pc.y - 4},
               {pc.x + 10, pc.y - 4},
               {194, pc.y - 2.5},
               {194, pc.y + 2.5},
               {pc.x + 10, pc.y + 4},
               {pc.x - 10, pc.y + 4},
               {2, pc.y + 2.5}},
              white);
    n.disc(pc, 9, white);
    n.polygon({{pc.x - 2.5, pc.y - 6}, {pc.x - 1.5, 8}, {pc.x + 1.5, 8}, {pc.x + 2.5, pc.y - 6}},
              white);
    n.polygon({{pc.x - 22, 23}, {pc.x + 22, 23}, {pc.x + 22, 27}, {pc.x - 22, 27}}, white);
    n.disc(pc, 3.5, Rgb{60, 60, 64});
    set.push_back(std::move(b));
  }
  return set;
}

Set directional_gyro() {
  Bitmap face(instruments::bitmap::kGyroFace);
  Painter p(face);
  const Pt c{150, 150};
  p.rounded_rect(1, 1, face.width - 2, face.height - 2, 12, Rgb{44, 44, 48});
  corner_screws(p, face.width, face.height, 16, 8);
  round_case(p, c, 149, 136);
  // the index marks outside the card, the lubber index at the top
  index_marks(p, c, 124, 134);
  p.polygon({{c.x - 6, c.y - 82}, {c.x + 6, c.y - 82}, {c.x, c.y - 70}}, kOrange);
  p.polygon({{c.x - 7, 14}, {c.x + 7, 14}, {c.x, 28}}, kOrange);
  // the aircraft symbol at the middle, nose up
  const Rgb sym = kOrange;
  p.polygon({{c.x - 3, c.y - 42}, {c.x + 3, c.y - 42}, {c.x + 3, c.y + 30}, {c.x - 3, c.y + 30}},
            sym);
  p.polygon({{c.x - 40, c.y - 4}, {c.x + 40, c.y - 4}, {c.x + 40, c.y + 3}, {c.x - 40, c.y + 3}},
            sym);
  p.polygon(
      {{c.x - 16, c.y + 24}, {c.x + 16, c.y + 24}, {c.x + 16, c.y + 29}, {c.x - 16, c.y + 29}},
      sym);
  p.disc(Pt{c.x, c.y - 42}, 3, sym);
  p.text("HEADING", Pt{c.x, c.y + 58}, 7, kMarking, sans());
  ridged_knob(p, Pt{32, 284}, 28);
  p.text("HDG", Pt{32, 284}, 7, kMarking, sans());
  Set set;
  set.push_back(std::move(face));
  add_compass_card(set, instruments::bitmap::kGyroCard, instruments::bitmap::kGyroCardWindow, 88);
  return set;
}

}  // namespace art
