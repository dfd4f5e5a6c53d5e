// Cockpit controls shared by several modules: rocker switches, the fuel
// selector handle and close buttons.
#pragma once

#include "bitmap.h"
#include "draw/kit.h"

namespace art {

// A rocker switch filling a w x h frame, lettered below; on shows the upper
// half pressed in.
void rocker(Painter& p, double x, double w, double h, bool on, const char* label, Rgb body);

// A fuel selector handle (a tapered bar with a pointer end) turned to the
// screen angle deg about c.
void selector_handle(Painter& p, Pt c, double length, double deg);

// A square with a cross at (x, y).
void close_button(Painter& p, double x, double y, double size);

}  // namespace art
