// The session's pipeline: sources -> commands -> time -> gauges -> compose
// -> sinks. A source is anything that gives the panel its typed commands at
// its own pace (a browser tab, the FlightGear link, the demo flight, a board
// on a serial port); a sink takes what a frame produced (pictures for tabs,
// events for FlightGear, values for a board's displays). Adding an input or
// an output is registering one source or one sink with the live panel
// (live_panel.h), which polls and tells them in a fixed order each frame.
#pragma once

#include <functional>

#include "host/panel/panel_command.h"

namespace host {

struct FrameResult;

class Source {
 public:
  // Before the panel's time moves on (what comes from outside: links,
  // boards, tabs), or after it (what moves by the panel's time: the demo
  // flight), in both cases before the gauges run.
  enum class Turn { kBeforeTime, kAfterTime };

  virtual ~Source() = default;
  virtual Turn turn() const { return Turn::kBeforeTime; }
  // Gives `run` the commands that came since the last poll; `now_s` is the
  // frame's time (a steady clock).
  virtual void poll(double now_s, const RunCommand& run) = 0;
  // A source whose inputs arrive by themselves (packets, a serial port)
  // keeps `wake` and calls it, from any thread, when one comes: the next
  // frame then runs at once. An empty one: nothing wakes any more.
  virtual void wake_with(std::function<void()> /*wake*/) {}
};

class Sink {
 public:
  virtual ~Sink() = default;
  // After the frame at `now_s`, what it changed.
  virtual void after_frame(double now_s, const FrameResult& frame) = 0;
};

}  // namespace host
