/*
 * Answers queued page asks once per frame-loop turn, in the order they came. Screen lists are
 * built at once. Thumbnails come from a cache of PNGs, keyed by window and stamped with when each
 * was drawn.
 */
#include "live/page_asks.h"

#include "live/live_panel.h"
#include "live/window_thumbnail.h"

namespace live {
namespace {

// A window's small picture is drawn again when asked for after this long.
constexpr double kThumbnailKeptSeconds = 5;

}  // namespace

std::vector<PageAnswer> PageAsks::answer(LivePanel& live, double now_s) {
  std::vector<PageAnswer> answers;
  bool drew_one = false;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    const auto& [number, ask] = *it;
    if (ask.kind == PageAsk::Kind::kScreens) {
      answers.push_back({number, "application/json", live.screens_message(ask.with_health)});
      it = waiting_.erase(it);
      continue;
    }
    auto drawn = thumbnails_.find(ask.window);
    if (drawn == thumbnails_.end() || now_s - drawn->second.first > kThumbnailKeptSeconds) {
      // A second missing or stale thumbnail in one turn stays queued in its place, while later
      // asks that hit the cache are still answered, so answers can leave out of order.
      if (drew_one) {
        ++it;
        continue;
      }
      drew_one = true;
      drawn = thumbnails_
                  .insert_or_assign(
                      ask.window, std::pair{now_s, window_thumbnail_png(live.panel(), ask.window)})
                  .first;
    }
    answers.push_back({number, "image/png", drawn->second.second});
    it = waiting_.erase(it);
  }
  return answers;
}

}  // namespace live
