/*
 * make_palette counts the pixels of each non-black colour in a map keyed by the packed colour,
 * then turns the map into a list of colours with their counts, sorted by key. Black always takes
 * entry 0. When at most 255 colours remain, they follow black directly. Otherwise a median cut
 * repeatedly splits the slice of the list with the widest channel spread, and each slice's
 * weighted mean becomes one entry. index_of then maps any colour to its nearest entry and caches
 * the answer.
 */
#include "palette.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

// Packs the channels as red, green, blue from the high byte down, so (1,2,3) gives 65536+512+3 =
// 66051 and map order sorts by red, then green, then blue.
std::uint32_t key(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

struct Weighted {
  Rgb colour;
  std::uint32_t count;
};

// A slice [begin, end) of the colour list. measure sets axis to the channel of widest spread and
// range to that spread, which is 0 for a single colour, so such a box is never split.
struct Box {
  std::size_t begin, end;  // range in the colour list
  int axis = 0;
  int range = 0;
};

int component(Rgb c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// With colours (10,50,0) and (30,20,0) the spreads are 20, 30 and 0, so axis is 1 and range is 30.
// Ties keep the lower axis because the comparison is strict.
void measure(Box& box, const std::vector<Weighted>& colours) {
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  for (std::size_t i = box.begin; i < box.end; ++i)
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], component(colours[i].colour, a));
      hi[a] = std::max(hi[a], component(colours[i].colour, a));
    }
  box.axis = 0;
  for (int a = 1; a < 3; ++a)
    if (hi[a] - lo[a] > hi[box.axis] - lo[box.axis]) box.axis = a;
  box.range = box.end - box.begin > 1 ? hi[box.axis] - lo[box.axis] : 0;
}

// Each count is at least 1 and each box is non-empty, so n is never 0. Adding 0.5 rounds to
// nearest.
Rgb mean(const Box& box, const std::vector<Weighted>& colours) {
  double r = 0, g = 0, b = 0, n = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double w = colours[i].count;
    r += colours[i].colour.r * w, g += colours[i].colour.g * w, b += colours[i].colour.b * w;
    n += w;
  }
  auto ch = [&](double v) {
    return static_cast<std::uint8_t>(std::clamp(v / n + 0.5, 0.0, 255.0));
  };
  Rgb c{ch(r), ch(g), ch(b)};
  // Equal counts of (1,0,0), (0,1,0) and (0,0,1) average 1/3 per channel, which rounds to black,
  // the entry reserved for black pixels.
  if (c == kBlack) c = Rgb{1, 1, 1};  // a colour that is not black stays visible
  return c;
}

}  // namespace

Palette make_palette(const Bitmap& bmp) {
  std::map<std::uint32_t, std::uint32_t> counts;
  for (const Rgb& p : bmp.pixels)
    if (!(p == kBlack)) ++counts[key(p)];
  std::vector<Weighted> colours;
  colours.reserve(counts.size());
  for (const auto& [k, n] : counts)
    colours.push_back({Rgb{static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 8),
                           static_cast<std::uint8_t>(k)},
                       n});
  Palette palette;
  palette.colours.push_back(kBlack);
  // Black takes entry 0, so 255 other colours fill the 256 entries.
  if (colours.size() <= 255) {
    for (const Weighted& w : colours) palette.colours.push_back(w.colour);
    return palette;
  }
  // Split the box of widest spread at its weighted median until there are 255.
  std::vector<Box> boxes{Box{0, colours.size()}};
  measure(boxes[0], colours);
  // Each pass replaces one box with two, adding one box, and stops early once no box has any
  // spread.
  while (boxes.size() < 255) {
    std::size_t widest = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i)
      if (boxes[i].range > boxes[widest].range) widest = i;
    // Copied because boxes[widest] is overwritten and push_back may reallocate.
    Box box = boxes[widest];
    if (box.range == 0) break;
    auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Boxes cover disjoint slices, so sorting one slice along its axis leaves the others intact.
    std::stable_sort(first, last, [&](const Weighted& a, const Weighted& b) {
      return component(a.colour, box.axis) < component(b.colour, box.axis);
    });
    std::uint64_t total = 0, run = 0;
    for (auto it = first; it != last; ++it) total += it->count;
    // With counts 1,1,1,5 the running sums are 1,2,3 and never reach half of 8. The loop stops at
    // end-1, giving split = begin+3, so the high box keeps at least one colour.
    std::size_t split = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      run += colours[i].count;
      split = i + 1;
      if (2 * run >= total) break;
    }
    Box low{box.begin, split}, high{split, box.end};
    measure(low, colours);
    measure(high, colours);
    boxes[widest] = low;
    boxes.push_back(high);
  }
  for (const Box& box : boxes) palette.colours.push_back(mean(box, colours));
  return palette;
}

// Search starts at entry 1, so black is never picked for a non-black colour. Ties keep the lower
// index. Answers are cached by packed colour and reused without another search.
int Palette::index_of(Rgb c) {
  if (c == kBlack) return 0;
  const auto k = key(c);
  if (auto it = memo_.find(k); it != memo_.end()) return it->second;
  // Starts above the largest possible distance, 7 * 255 * 255 = 455175.
  int best = 1, best_d = 1 << 30;
  for (std::size_t i = 1; i < colours.size(); ++i) {
    const int dr = c.r - colours[i].r, dg = c.g - colours[i].g, db = c.b - colours[i].b;
    // From (10,10,10), an entry 2 higher in red gives 8, in green 16, and in blue 4.
    const int d = 2 * dr * dr + 4 * dg * dg + db * db;  // weighted towards the eye's sensitivity
    if (d < best_d) best_d = d, best = static_cast<int>(i);
  }
  memo_.emplace(k, best);
  return best;
}

}  // namespace art
