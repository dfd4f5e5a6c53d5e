#include "radio/transponder.h"

#include <cstdint>

#include "radio/radio_state.h"
#include "radio/tick_timer.h"

namespace radio {
namespace {

constexpr std::int8_t kTestCounts = 24;
constexpr std::int8_t kLampLitCounts = 24;
constexpr std::int8_t kBlinkCycleCounts = 80;
constexpr double kLit = 0;
constexpr double kDark = -1;  // no frame: the host draws nothing

}  // namespace

double GAUGE_CALL transponder_mode_knob(gauge::IconElement*) {
  if (xpdr_mode < kModeTest) {
    xpdr_test_start = kTimerIdle;
    return xpdr_mode;
  }
  if (elapsed_counts(xpdr_test_start) == kTestCounts) {
    xpdr_mode = kModeAlt;
    xpdr_test_start = kTimerIdle;
    reply_blink_start = kTimerIdle;  // the lamp starts a new cycle, lit
  }
  return xpdr_mode;
}

// The cycle restarts only on an evaluation at exactly 80; one that misses it
// lets the 8-bit count run on through its wrap to the next 80.
double GAUGE_CALL reply_lamp(gauge::IconElement*) {
  if (xpdr_mode == kModeTest) return kLit;
  if (xpdr_mode < kModeOn) {
    reply_blink_start = kTimerIdle;
    return kDark;
  }
  const std::int8_t elapsed = elapsed_counts(reply_blink_start);
  if (elapsed == kBlinkCycleCounts) reply_blink_start = kTimerIdle;
  return elapsed <= kLampLitCounts ? kLit : kDark;
}

}  // namespace radio
