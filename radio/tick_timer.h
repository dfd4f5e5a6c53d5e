// Timers that count the host's tick count (variable 1). A timer's start mark
// is kTimerIdle while it is not running; it takes its mark at the first
// reading in its active state.
#pragma once

#include <cstdint>

namespace radio {

// Counts since the start mark, taking the mark now if the timer is idle. The
// difference is truncated and reduced to its low eight bits, read as signed:
// it runs 0..127, then -128..-1, then 0 again.
std::int8_t elapsed_counts(std::int32_t& start_mark);

}  // namespace radio
