// The page protocol: what a browser tab and the live panel say to each other
// over the panel's WebSocket (/panel). Its other half is the page's
// protocol.js.
//
// A window is named by its key (host/core/windows.h), "ident" in the JSON
// texts and IDENT in the messages: its ident where gauges reach it by that
// number, else a number above every ident (a window whose ident is a word,
// or whose number another window answers).
//
// Browser -> bench: one short line of printable ASCII words, at most
// kMaxMessageBytes, parsed here (parse_message) before anything acts on it:
//
//   press IDENT X Y        button down at a window point (window pixels at 100%)
//   drag X Y               the held button moved to a point of the pressed
//                          window, at most kDragMarginPx outside it
//   release                button up
//   open IDENT             show a window (window menu)
//   close IDENT            hide a window (its close box)
//   set TOKEN VALUE        a simulator variable of the flight controls
//   preset NAME            a preset flight state
//   demo on|off            start or stop the demo flight
//   zoom PERCENT           the size the page draws the panel at: a whole percent
//                          from kMinZoomPercent to kMaxZoomPercent (the page of
//                          the whole panel keeps to steps of kZoomStepPercent,
//                          so that its tabs share pictures; a window page asks
//                          for the zoom that fills its screen)
//   took SERIAL            the picture of this serial is drawn: the tab may be
//                          sent the next one
//   only IDENT             the tab shows this window alone (a window page): its
//                          pictures hold only that window, drawn at its zoom
//   ping NUMBER            answered at once with a pong of the same number: the
//                          page times the round trip, and knows that the bench
//                          still runs and its picture is current
//   health AGE_MS ROUND_TRIP_MS PICTURES_PER_SECOND
//                          the page's own figures, as its health badge shows
//                          them, for the start page's list of screens: the
//                          picture's age and the round trip in whole
//                          milliseconds (at most kMaxHealthMs), pictures a
//                          second (at most kMaxPicturesPerSecond)
//   edit ...               an edit of the arrangement, in edit mode (edit_protocol.h)
//
// Bench -> browser: JSON texts, each an object whose "type" names it, and
// binary pictures; all are written by bench_messages.h.
//
//   panel         the windows (ident, title, main, nomenu, zorder, size,
//                 place, mouse areas), the flight controls, the presets,
//                 whether the panel is editable, and "limits": the limits
//                 below, so that the page keeps no copies of them
//   zoom          the zoom_percent the tab's pictures are drawn at
//   windows       the keys of the shown windows
//   demo          whether the demo flight runs
//   vars          simulator variables that changed: token -> value
//   link          how the FlightGear link fares (receiving, text)
//   arrangement   in edit mode: the windows and gauges as arranged, the
//                 gauges that may be added, the findings of the panel check
//   pong          {"type":"pong","ping":NUMBER,"pictures_waiting":BOOL}: the
//                 answer to a ping; pictures_waiting when the tab has a picture
//                 on its way or due (what it shows is not yet the panel now)
//   error         {"type":"error","message":TEXT}: the one shape of every
//                 refusal, naming what was wrong
//
// A tab that connects is sent panel, zoom, windows, demo, vars and a picture
// of every shown window whole; afterwards only what changed. A tab whose
// socket address asks for pictures at its zoom (/panel?pictures=at-zoom, a window
// page's) is sent the texts alike, but its first picture waits for its first
// zoom message: it is not sent the window at 100% only to have it again at
// the zoom that fills its screen.
//
// A tab has at most one picture in flight: the next is sent once the page
// says it took the last ("took SERIAL"). What changes meanwhile is merged into
// the next picture, drawn from the panel as it is then, so a slow tab gets
// fewer, fresher pictures; vars wait with it. A tab that takes no picture for
// kMaxPictureWaitSeconds is closed.
//
// A picture is a binary message: a kPictureHeaderBytes header, then its
// patches, each a kPatchHeaderBytes header and a PNG of the patch's pixels.
// Little-endian:
//
//   picture header
//     byte 0      kPictureKind
//     byte 1      0
//     bytes 2-3   zoom percent the pixels are drawn at
//     bytes 4-7   serial, which the page's "took" names
//     bytes 8-11  number of patches
//   patch header
//     bytes 0-7   window key (64 bits)
//     bytes 8-15  x, y, width, height of the rectangle, in pixels of the
//                 zoomed window, 16 bits each
//     bytes 16-19 length of the PNG that follows
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/panel/panel_command.h"
#include "live/flight_controls.h"

namespace live {

// The panel's WebSocket.
inline constexpr std::string_view kSocketPath = "/panel";
// The limits; the panel message tells them to the page.
inline constexpr std::size_t kMaxMessageBytes = 200;
inline constexpr int kMinZoomPercent = 50;
inline constexpr int kMaxZoomPercent = 400;  // 200% on a screen of pixel ratio 2
inline constexpr int kZoomStepPercent = 25;  // the whole panel's page; and max_zoom_percent
// How far outside its window a drag may wander, in window pixels.
inline constexpr int kDragMarginPx = 4000;
inline constexpr std::size_t kMaxWindowTitleBytes = 64;
inline constexpr std::size_t kMaxBitmapNameBytes = 64;
// How long a tab may leave a picture untaken before it is closed.
inline constexpr double kMaxPictureWaitSeconds = 30;
// The socket address's query that holds a tab's pictures until its zoom.
inline constexpr std::string_view kPicturesQueryName = "pictures";
inline constexpr std::string_view kPicturesAtZoom = "at-zoom";
// The ranges of a page's health figures.
inline constexpr long long kMaxHealthMs = 24LL * 3600 * 1000;
inline constexpr double kMaxPicturesPerSecond = 1000;

// Press, drag, release, open and close are the panel's own commands; the
// rest are the live panel's: a value in the pilot's units, a preset, the
// demo flight, the tab's zoom.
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
  int zoom_percent = 100;
};
struct TookMessage {
  std::uint32_t serial = 0;
};
struct OnlyWindowMessage {
  host::WindowKey ident = 0;
};
struct PingMessage {
  std::uint32_t number = 0;
};
struct HealthMessage {
  std::int64_t picture_age_ms = 0;
  std::int64_t round_trip_ms = 0;
  double pictures_per_second = 0;
};

using ClientMessage = std::variant<host::PressCommand, host::DragCommand, host::ReleaseCommand,
                                   host::OpenWindowCommand, host::CloseWindowCommand,
                                   SetVariableMessage, PresetMessage, DemoMessage, ZoomMessage,
                                   TookMessage, OnlyWindowMessage, PingMessage, HealthMessage>;

// What the panel accepts.
struct WindowBounds {
  host::WindowKey ident = 0;
  int width = 0, height = 0;
};
struct MessageRules {
  std::vector<WindowBounds> windows;
  std::vector<VariableRange> variables;
  std::vector<std::string> presets;
  // The largest zoom at which every window of this panel can be drawn.
  int max_zoom_percent = kMaxZoomPercent;
};

// The largest zoom, a step from kMinZoomPercent to kMaxZoomPercent, at which
// every window's picture stays within what the renderer scales an image to
// (a large window at 400% would not); kMinZoomPercent at the least.
int max_zoom_percent(const std::vector<WindowBounds>& windows);

// What a message asks of the bench: an input that the panel carries out at
// the start of its next frame; a change of the tab's own (its zoom, its
// window, its health) that the next frame draws by; or only that what is
// ready be sent (took, ping), which needs no frame. A viewer's tab may send
// all but the inputs.
enum class MessageUse { kInput, kTab, kSendingOnly };

struct ParsedMessage {
  bool ok = false;
  ClientMessage message;
  std::string error;  // one line naming the fault, when not ok
  MessageUse use = MessageUse::kInput;
};

ParsedMessage parse_message(std::string_view bytes, const MessageRules& rules);

// An edit of the arrangement ("edit ..."), which goes to the editor in edit
// mode (editor/edit_protocol.h reads it).
bool is_edit_message(std::string_view bytes);

// The forms of the messages a tab sends, as the page writes them ("press
// IDENT X Y"): the table the parser reads, which the page's own builders
// (protocol.js) are checked against.
std::vector<std::string_view> message_forms();

}  // namespace live
