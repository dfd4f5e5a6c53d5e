// The panel's own time, as a running panel keeps it: the tick count follows
// real time, the clock runs, and a held repeat area repeats.
#pragma once

namespace host {

// The tick count (token 1) advances about as fast as the simulator's: 18
// counts a second.
inline constexpr double kTicksPerSecond = 18;
// A held repeat area acts again after kRepeatDelaySeconds, then every
// kRepeatIntervalSeconds until the button is let go; a frame that comes late
// makes one repeat, not all those it missed.
inline constexpr double kRepeatDelaySeconds = 0.35;
inline constexpr double kRepeatIntervalSeconds = 0.1;

// Where the panel's time stands. It starts at the first frame.
struct PanelTime {
  bool started = false;
  double start_s = 0;                // of the steady clock that frames are given
  double now_s = 0;                  // the last frame's
  long long ticks_done = 0;          // counts added since the start
  long long clock_seconds_done = 0;  // whole seconds the clock has run
  bool held = false;                 // a press took an area and is held
  double next_repeat_s = 0;          // on the press's grid of repeats
  // Stands still: no ticks, the clock stopped, a held area acts once. Two
  // benches then draw the same state the same, whenever each runs its frames.
  bool stopped = false;
};

}  // namespace host
