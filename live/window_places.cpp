#include "live/window_places.h"

#include <algorithm>
#include <cmath>

namespace live {
namespace {

// Unplaced windows step down and right from here, and start over after a
// dozen.
constexpr int kCascadeStartPx = 40;
constexpr int kCascadeStepPx = 28;
constexpr int kCascadeSteps = 12;
// Places 0 to 8 form three rows of three.
constexpr int kPlacesPerRow = 3;
constexpr int kLastPosition = 8;

int held_px(double v) {
  // Fractions come from the file: keep the result an int whatever they say.
  if (!(v > 0)) return 0;
  return static_cast<int>(std::floor(std::min(v, double(host::kMaxWindowUnits)) + 0.5));
}

}  // namespace

WindowPlace window_place(const host::WindowConfig& w, const host::WindowConfig& screen, int order) {
  if (w.window_pos)
    return {held_px(w.window_pos->x * screen.width), held_px(w.window_pos->y * screen.height)};
  if (w.position >= 0 && w.position <= kLastPosition) {
    const int column = w.position % kPlacesPerRow, row = w.position / kPlacesPerRow;
    // Column 0 at the left edge, 1 centred, 2 at the right edge; rows alike.
    return {held_px((screen.width - w.width) * column / 2.0),
            held_px((screen.height - w.height) * row / 2.0)};
  }
  const int step = kCascadeStartPx + kCascadeStepPx * (std::max(order, 0) % kCascadeSteps);
  return {step, step};
}

}  // namespace live
