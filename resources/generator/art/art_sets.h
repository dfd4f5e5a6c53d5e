// The art sets, one for each module build; main.cpp lists them by name.
#pragma once

#include <vector>

#include "bitmap.h"

namespace art {

using Set = std::vector<Bitmap>;

// Moves the bitmaps of `more` to the end of `set`.
inline void add(Set& set, Set more) {
  for (Bitmap& bmp : more) set.push_back(std::move(bmp));
}

std::vector<Bitmap> radio_stack_set();
std::vector<Bitmap> flight_instruments_set();
std::vector<Bitmap> flight_instruments_no_tach_set();
std::vector<Bitmap> flight_instruments_vfr_set();
std::vector<Bitmap> nav_instruments_set();
std::vector<Bitmap> engine_switches_set();
std::vector<Bitmap> systems_panel_set();
std::vector<Bitmap> panel_views_set();
std::vector<Bitmap> panel_left_set();
std::vector<Bitmap> aircraft_panel_set();  // the shipped panel folders' backgrounds
std::vector<Bitmap> render_fixture_set();  // the test fixture module's

}  // namespace art
