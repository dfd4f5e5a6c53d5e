// Messages from the browser to the live panel. A message is one short line
// of ASCII words:
//
//   press IDENT X Y        button down at a window point (window pixels at 100%)
//   drag X Y               the held button moved to a point of the pressed window
//   release                button up
//   open IDENT             show a window (window menu)
//   close IDENT            hide a window (its close box)
//   set TOKEN VALUE        a simulator variable of the flight controls
//   preset NAME            a preset flight state
//   demo on|off            start or stop the demo flight
//   zoom PERCENT           the size the page draws the panel at, in steps of 25
//
// Parsing is a pure function of the bytes and of what the panel declares, so
// that every message is checked before anything acts on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/flight/flight_controls.h"

namespace live {

inline constexpr std::size_t kMaxMessageBytes = 200;
inline constexpr int kMinZoomPercent = 50;
inline constexpr int kMaxZoomPercent = 400;  // 200% on a screen of pixel ratio 2
inline constexpr int kZoomStepPercent = 25;
// How far outside its window a drag may wander, in window pixels.
inline constexpr int kDragMarginPx = 4000;

struct PressMessage {
  std::uint32_t ident = 0;
  int x = 0, y = 0;
};
struct DragMessage {
  int x = 0, y = 0;
};
struct ReleaseMessage {};
struct OpenWindowMessage {
  std::uint32_t ident = 0;
};
struct CloseWindowMessage {
  std::uint32_t ident = 0;
};
struct SetVariableMessage {
  std::uint32_t token = 0;
  double value = 0;
};
struct PresetMessage {
  std::size_t preset = 0;  // index into the rules' presets
};
struct DemoMessage {
  bool running = false;
};
struct ZoomMessage {
  int percent = 100;
};

using ClientMessage =
    std::variant<PressMessage, DragMessage, ReleaseMessage, OpenWindowMessage, CloseWindowMessage,
                 SetVariableMessage, PresetMessage, DemoMessage, ZoomMessage>;

// What the panel accepts.
struct WindowBounds {
  std::uint32_t ident = 0;
  int width = 0, height = 0;
};
struct MessageRules {
  std::vector<WindowBounds> windows;
  std::vector<VariableRange> variables;
  std::vector<std::string> presets;
};

struct ParsedMessage {
  bool ok = false;
  ClientMessage message;
  std::string error;  // one line naming the fault, when not ok
};

ParsedMessage parse_message(std::string_view bytes, const MessageRules& rules);

}  // namespace live
