// What a page's HTTP request asks of the panel, which only the frame loop
// has: a window's small picture (the start page's grid), the list of
// screens. The server hands the asks over as they come and sends back the
// answers that each turn of the frame loop gives.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/core/windows.h"

namespace live {

class LivePanel;

struct PageAsk {
  enum class Kind { kThumbnail, kScreens } kind = Kind::kScreens;
  host::WindowKey window = 0;  // kThumbnail
  bool with_health = false;    // kScreens: the owner's list, with each screen's health
};

struct PageAnswer {
  std::uint64_t number = 0;  // the ask's
  const char* content_type = "";
  std::string body;
};

class PageAsks {
 public:
  void add(std::uint64_t number, const PageAsk& ask) { waiting_.push_back({number, ask}); }
  // The answers of this turn at `now_s`: the screens at once; small
  // pictures drawn in the last kThumbnailKeptSeconds again, and at most one
  // drawn anew a turn, so that a start page asking for every window does not
  // stall the screens. The rest wait for the next turns.
  std::vector<PageAnswer> answer(LivePanel& live, double now_s);

 private:
  std::deque<std::pair<std::uint64_t, PageAsk>> waiting_;
  // The small pictures drawn: when, and the PNG.
  std::map<host::WindowKey, std::pair<double, std::string>> thumbnails_;
};

}  // namespace live
