// Bitmaps of the instrument modules: FlightInstruments (both builds),
// FlightInstrumentsVfr and NavInstruments. Each instrument is drawn by one
// function from its bitmap numbers, so every build draws the same pictures;
// the Vfr build's are dimmed. Most are placeholders of the final sizes.
#include <algorithm>

#include "bitmap.h"

namespace art {
namespace {

using Set = std::vector<Bitmap>;

void add(Set& set, Set more) {
  for (Bitmap& bmp : more) set.push_back(std::move(bmp));
}

Set vertical_speed() { return {placeholder(256, 302, 302, 8), placeholder(257, 200, 20, 8)}; }

Set airspeed() { return {placeholder(272, 302, 302, 8), placeholder(273, 184, 20, 8)}; }

Set tachometer() {
  return {placeholder(288, 302, 302, 8), placeholder(289, 163, 38, 8),
          // hour meter strips of ten 27-pixel digits, each with its one-digit window
          placeholder(354, 19, 270, 8), placeholder(355, 19, 27, 8), placeholder(357, 19, 270, 8),
          placeholder(358, 19, 27, 8)};
}

Set altimeter() {
  return {placeholder(304, 307, 311, 8), placeholder(305, 81, 33, 8),
          placeholder(306, 104, 27, 8),  placeholder(307, 174, 17, 8),
          placeholder(309, 261, 262, 8), placeholder(310, 36, 53, 8)};
}

// The flag cover's second frame has no bitmap: the face's own flag shows then.
Set turn_coordinator(int face, int flag_cover, int ball, int aircraft_symbol) {
  return {placeholder(face, 302, 302, 8), placeholder(flag_cover, 25, 31, 8),
          placeholder(ball, 27, 37, 8), placeholder(aircraft_symbol, 196, 50, 8)};
}

Set directional_gyro() {
  return {placeholder(384, 300, 332, 8), placeholder(385, 256, 256, 8),
          placeholder(386, 270, 270, 8)};
}

// Black but for the lubber index, a triangle at the top centre pointing down.
Bitmap lubber_overlay(int number) {
  Bitmap bmp(number, 302, 302, 8, kBlack);
  for (int y = 18; y <= 61; ++y) {
    const int half_width = 7 * (61 - y) / (61 - 18);
    bmp.fill_rect(150 - half_width, y, 2 * half_width + 1, 1, Rgb{240, 240, 240});
  }
  return bmp;
}

Set adf_indicator(int face, int lubber, int needle, int card) {
  return {placeholder(face, 302, 302, 8), lubber_overlay(lubber), placeholder(needle, 179, 15, 8),
          placeholder(card, 256, 256, 8), placeholder(card + 1, 269, 265, 8)};
}

// to_from: the TO, FROM and OFF frames.
Set vor_indicator(int face, int pivot_cap, int needle, int to_from, int card) {
  return {placeholder(face, 302, 302, 8),      placeholder(pivot_cap, 19, 19, 8),
          placeholder(needle, 154, 7, 8),      placeholder(to_from, 31, 28, 8),
          placeholder(to_from + 1, 31, 28, 8), placeholder(to_from + 2, 31, 28, 8),
          placeholder(card, 256, 256, 8),      placeholder(card + 1, 265, 265, 8)};
}

Set clock(int face, int hour_hand, int minute_hand, int second_hand) {
  return {placeholder(face, 306, 302, 8), placeholder(hour_hand, 88, 23, 8),
          placeholder(minute_hand, 116, 23, 8), placeholder(second_hand, 155, 15, 8)};
}

// A red lamp on black for the lit frame; base and dark frame are black.
Set stall_warning() {
  Bitmap lit(323, 38, 36, 8, kBlack);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 38; ++x) {
      const int dx = 2 * x - 37, dy = 2 * y - 35;  // twice the offset from the centre
      if (dx * dx + dy * dy <= 32 * 32) lit.at(x, y) = Rgb{230, 30, 20};
    }
  Set set;
  set.push_back(black(320, 38, 36));
  set.push_back(black(322, 38, 36));
  set.push_back(std::move(lit));
  return set;
}

// The Vfr panel's pictures at 0.6 brightness: no channel above 155.
Bitmap dimmed(Bitmap bmp) {
  for (Rgb& p : bmp.pixels)
    p = Rgb{static_cast<std::uint8_t>(p.r * 6 / 10), static_cast<std::uint8_t>(p.g * 6 / 10),
            static_cast<std::uint8_t>(p.b * 6 / 10)};
  return bmp;
}

Set flight_instruments() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, tachometer());
  add(set, altimeter());
  add(set, turn_coordinator(337, 339, 338, 341));
  add(set, directional_gyro());
  return set;
}

Set flight_instruments_no_tach() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, altimeter());
  add(set, turn_coordinator(337, 339, 338, 341));
  add(set, directional_gyro());
  return set;
}

Set flight_instruments_vfr() {
  Set set;
  add(set, vertical_speed());
  add(set, airspeed());
  add(set, turn_coordinator(353, 355, 354, 357));
  add(set, altimeter());
  add(set, directional_gyro());
  add(set, adf_indicator(320, 321, 322, 324));
  add(set, vor_indicator(336, 337, 338, 340, 344));
  add(set, clock(288, 289, 290, 291));
  set.push_back(black(400, 50, 50));  // AutoClose, never seen
  std::transform(set.begin(), set.end(), set.begin(), dimmed);
  return set;
}

Set nav_instruments() {
  Set set;
  add(set, adf_indicator(304, 305, 306, 308));
  add(set, clock(336, 337, 338, 339));
  add(set, vor_indicator(352, 353, 354, 356, 360));
  add(set, stall_warning());
  return set;
}

const bool registered = register_art_set("FlightInstruments", flight_instruments) &&
                        register_art_set("FlightInstrumentsNoTach", flight_instruments_no_tach) &&
                        register_art_set("FlightInstrumentsVfr", flight_instruments_vfr) &&
                        register_art_set("NavInstruments", nav_instruments);

}  // namespace
}  // namespace art
