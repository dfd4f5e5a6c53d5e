// The mouse areas of a window in window pixels, for the page to show each
// area's cursor and tooltip while the pointer moves, without asking the
// bench. Clicks still go to the bench, which routes them itself.
#pragma once

#include <cstdint>
#include <vector>

#include "host/panel/panel.h"

namespace live {

enum class Cursor { kNone, kUpArrow, kDownArrow, kHand };

struct MapArea {
  int x = 0, y = 0, width = 0, height = 0;  // window pixels
  Cursor cursor = Cursor::kNone;            // a child area: the cursor over it
  std::uint32_t help_id = 0;                // a parent area with a help id
};

// Areas of a window, topmost gauge first and, within a gauge, in list order:
// the first child area under a point is the one a press there reaches (as
// the host routes it), and the first parent area with a help id under it
// names the tooltip.
std::vector<MapArea> window_mouse_map(host::Panel& panel, host::WindowKey ident);

Cursor cursor_of(std::int32_t record_cursor);
const char* cursor_name(Cursor c);  // the page's name for it

}  // namespace live
