/*
 * Builds, for one window, the list of window rectangles where a press lands on a gauge, from each
 * gauge's mouse records. window_mouse_map walks the window's gauges and has add_gauge read each
 * record list, keeping a stack of enclosing parent groups. to_window turns each gauge-pixel
 * rectangle into window pixels. cursor_of and cursor_name translate the records' cursor codes for
 * the page.
 */
#include "live/mouse_map.h"

#include <algorithm>
#include <cmath>

namespace live {
namespace {

// Caps how many records of one gauge are read, even when no record ends the list.
constexpr int kMaxMouseRecords = 256;

// Window pixels covered by a rectangle of gauge pixels: the pixels whose
// centres map into it, as the panel maps a window point to a gauge point.
MapArea to_window(const host::PlacedGauge& g, int gx, int gy, int gw, int gh) {
  // Rounds to the first window pixel whose centre maps at or past the gauge pixel; at 10, scale
  // 1.5, gauge x 3 gives 10 + ceil(4.0) = 14.
  auto edge = [](int at, double scale, int gauge_px) {
    return at + static_cast<int>(std::ceil(gauge_px * scale - 0.5));
  };
  MapArea a;
  const int x0 = std::max(edge(g.at.x, g.at.scale_x, gx), g.at.x);
  const int y0 = std::max(edge(g.at.y, g.at.scale_y, gy), g.at.y);
  // Clamped to the gauge's placed extent, so an area never reaches beyond its gauge in the window.
  const int x1 = std::min(edge(g.at.x, g.at.scale_x, gx + gw), g.at.x + g.width);
  const int y1 = std::min(edge(g.at.y, g.at.scale_y, gy + gh), g.at.y + g.height);
  a.x = x0;
  a.y = y0;
  a.width = std::max(0, x1 - x0);
  a.height = std::max(0, y1 - y0);
  return a;
}

void add_gauge(const host::PlacedGauge& g, std::vector<MapArea>& out) {
  struct Group {
    int x, y, w, h;
    bool whole;
  };
  // The open parent groups, innermost last; a child's origin is the innermost one's.
  std::vector<Group> stack;
  const gauge::MouseRect* list = g.instance->header()->mouse_areas;
  for (int i = 0; list && i < kMaxMouseRecords; ++i) {
    const gauge::MouseRect& r = list[i];
    const int ox = stack.empty() ? 0 : stack.back().x;
    const int oy = stack.empty() ? 0 : stack.back().y;
    switch (r.type) {
      case gauge::kMouseParent: {
        // An all-zero parent stands for the whole gauge and is sized to the drawer's native size;
        // children skip it when clipping.
        const bool whole = r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
        Group group{ox + r.x, oy + r.y, r.width, r.height, whole};
        if (whole) {
          group = Group{0, 0, g.drawer->native_width(), g.drawer->native_height(), true};
        }
        stack.push_back(group);
        if (r.help_id != 0) {
          MapArea a = to_window(g, group.x, group.y, group.w, group.h);
          a.help_id = r.help_id;
          out.push_back(a);
        }
        break;
      }
      case gauge::kMouseChild: {
        // Clipped to the enclosing parents, as a press must fall inside them.
        int x0 = ox + r.x, y0 = oy + r.y, x1 = x0 + r.width, y1 = y0 + r.height;
        for (const Group& p : stack) {
          if (p.whole) continue;
          x0 = std::max(x0, p.x), y0 = std::max(y0, p.y);
          x1 = std::min(x1, p.x + p.w), y1 = std::min(y1, p.y + p.h);
        }
        // A child wholly outside its parents gives no area.
        if (x1 <= x0 || y1 <= y0) break;
        MapArea a = to_window(g, x0, y0, x1 - x0, y1 - y0);
        a.cursor = cursor_of(r.cursor);
        if (a.cursor == Cursor::kNone) a.cursor = Cursor::kHand;  // still a place to click
        out.push_back(a);
        break;
      }
      case gauge::kMouseEndParent:
        if (!stack.empty()) stack.pop_back();
        break;
      // Any other record type ends the list.
      default:
        return;
    }
  }
}

}  // namespace

std::vector<MapArea> window_mouse_map(host::Panel& panel, host::WindowKey ident) {
  std::vector<MapArea> areas;
  auto& gauges = panel.gauges();
  // Gauges are taken from last to first, so a later gauge's areas come before an earlier one's.
  for (auto it = gauges.rbegin(); it != gauges.rend(); ++it)
    if ((*it)->window->key == ident) add_gauge(**it, areas);
  // Drops areas that clipping or rounding left empty, such as a help area of a zero-sized parent.
  areas.erase(std::remove_if(areas.begin(), areas.end(),
                             [](const MapArea& a) { return a.width <= 0 || a.height <= 0; }),
              areas.end());
  return areas;
}

Cursor cursor_of(std::int32_t record_cursor) {
  switch (record_cursor) {
    case gauge::kCursorUpArrow:
      return Cursor::kUpArrow;
    case gauge::kCursorDownArrow:
      return Cursor::kDownArrow;
    case gauge::kCursorHand:
      return Cursor::kHand;
    default:
      return Cursor::kNone;
  }
}

const char* cursor_name(Cursor c) {
  switch (c) {
    case Cursor::kUpArrow:
      return "up";
    case Cursor::kDownArrow:
      return "down";
    case Cursor::kHand:
      return "hand";
    case Cursor::kNone:
      break;
  }
  // Cursor::kNone has no name and gives the empty string.
  return "";
}

}  // namespace live
