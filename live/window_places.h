// Where the page first puts a floating window, as the panel configuration
// places its pop-ups on the screen: the screen here is the main window.
#pragma once

#include "host/panel/panel_config.h"

namespace live {

struct WindowPlace {
  int x = 0, y = 0;  // the window's corner in main-window pixels
};

// window_pos (fractions of the screen) first, else position 0 to 8 (top left
// to bottom right, row by row), else a cascade by the window's order in the
// configuration. A window never starts above or left of the screen.
WindowPlace window_place(const host::WindowConfig& window, const host::WindowConfig& screen,
                         int order);

}  // namespace live
