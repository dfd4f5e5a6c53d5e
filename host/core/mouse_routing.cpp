// Mouse input: a press finds the child area under a gauge point, a held area
// repeats or follows a drag, and each action reaches the area's event or
// handler.
#include <algorithm>
#include <limits>
#include <vector>

#include "host/core/host.h"

namespace host {
namespace {

// Module data is trusted to be a list, but a broken module must not hang the bench.
constexpr int kMaxMouseRecords = 1024;

std::int64_t bounded(int v) { return std::clamp(v, -kMaxPointerCoordinate, kMaxPointerCoordinate); }

// A point relative to an area's corner, as the handler's 32-bit point holds it.
gauge::MousePoint relative(std::int64_t x, std::int64_t y, std::int64_t corner_x,
                           std::int64_t corner_y) {
  auto to_int32 = [](std::int64_t v) {
    using limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, limits::min(), limits::max()));
  };
  return gauge::MousePoint{to_int32(x - corner_x), to_int32(y - corner_y)};
}

struct AreaHit {
  const gauge::MouseRect* area = nullptr;
  std::int64_t corner_x = 0, corner_y = 0;
};

// Walks a mouse-area list: parents open groups whose corner the children's
// boxes are relative to; the 0,0,0,0 parent is the whole gauge. The first child
// in list order that holds the point, inside all its parents, takes it. Sums
// of module coordinates are 64-bit: no list can overflow them.
AreaHit hit_test(const gauge::MouseRect* list, std::int64_t x, std::int64_t y) {
  struct Group {
    std::int64_t x, y, w, h;
    bool whole;
  };
  std::vector<Group> stack;
  auto inside = [&](std::int64_t bx, std::int64_t by, std::int64_t bw, std::int64_t bh) {
    return x >= bx && y >= by && x - bx < bw && y - by < bh;
  };
  auto parents_hold = [&]() {
    for (const Group& g : stack)
      if (!g.whole && !inside(g.x, g.y, g.w, g.h)) return false;
    return true;
  };
  for (int i = 0; list && i < kMaxMouseRecords; ++i) {
    const gauge::MouseRect& r = list[i];
    const std::int64_t ox = stack.empty() ? 0 : stack.back().x;
    const std::int64_t oy = stack.empty() ? 0 : stack.back().y;
    switch (r.type) {
      case gauge::kMouseEnd:
        return {};
      case gauge::kMouseParent: {
        const bool whole = r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
        stack.push_back(Group{ox + r.x, oy + r.y, r.width, r.height, whole});
        break;
      }
      case gauge::kMouseChild:
        if (parents_hold() && inside(ox + r.x, oy + r.y, r.width, r.height))
          return AreaHit{&r, ox + r.x, oy + r.y};
        break;
      case gauge::kMouseEndParent:
        if (!stack.empty()) stack.pop_back();
        break;
      default:
        return {};
    }
  }
  return {};
}

}  // namespace

MouseResult Host::act_on_area(const gauge::MouseRect* area, gauge::MousePoint point,
                              std::uint32_t flags) {
  MouseResult result;
  result.hit = true;
  result.area = area;
  if (area->handler) {
    const Running running(*this);
    result.handler_result = area->handler(&point, flags);
  } else if (area->event_id != 0) {
    tell(SentEvent{area->event_id, 0, false});
    sim_.apply_click_event(area->event_id);
  }
  return result;
}

MouseResult Host::press(GaugeInstance& g, int x_in, int y_in) {
  release();
  const std::int64_t x = bounded(x_in), y = bounded(y_in);
  const AreaHit hit = hit_test(g.header()->mouse_areas, x, y);
  if (!hit.area) return {};
  held_ = HeldMouse{hit.area, hit.corner_x, hit.corner_y, x, y};
  return act_on_area(hit.area, relative(x, y, hit.corner_x, hit.corner_y), gauge::kMouseLeftPress);
}

MouseResult Host::repeat() {
  if (!held_.area || !(held_.area->flags & gauge::kMouseRepeatBit)) return {};
  return act_on_area(held_.area, relative(held_.last_x, held_.last_y, held_.area_x, held_.area_y),
                     gauge::kMouseLeftPress);
}

MouseResult Host::drag_to(int x_in, int y_in) {
  if (!held_.area || !(held_.area->flags & gauge::kMouseDragBit) || !held_.area->handler) return {};
  held_.last_x = bounded(x_in);
  held_.last_y = bounded(y_in);
  MouseResult result;
  result.hit = true;
  result.area = held_.area;
  gauge::MousePoint point = relative(held_.last_x, held_.last_y, held_.area_x, held_.area_y);
  const Running running(*this);
  result.handler_result = held_.area->handler(&point, held_.area->flags & ~gauge::kMouseLeftPress);
  return result;
}

void Host::release() { held_ = HeldMouse{}; }

}  // namespace host
