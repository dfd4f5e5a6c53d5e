// What the bench sends a browser tab (the page protocol, protocol.h): one
// function per JSON message, each text written through nlohmann-json, and
// the headers of a binary picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/windows.h"

namespace host {
class Panel;
}  // namespace host

namespace live {

// A message as the bench writes every JSON text: its fields in the order
// they were set, "type" first; bytes that are not UTF-8 as U+FFFD.
std::string message_text(const nlohmann::ordered_json& json);

// The type of every message the bench sends a tab on its socket, each
// written below; the page's one dispatcher (protocol.js) knows the same.
inline constexpr std::string_view kSocketMessageTypes[] = {
    "panel", "zoom", "windows", "demo", "vars", "link", "arrangement", "pong", "error"};

// The one shape of a refusal.
std::string error_message(std::string_view text);

// The panel as a tab draws it and talks back to it, with the limits of the
// protocol.
std::string panel_message(host::Panel& panel, std::span<const std::string> presets,
                          int max_zoom_percent, bool editable, double ticks_per_second);
std::string zoom_message(int zoom_percent);
std::string windows_message(const std::set<host::WindowKey>& shown);
std::string demo_message(bool running);
// Token -> value, raw, and flight control token -> the pilot's value; values
// that JSON cannot hold are sent as 0.
std::string vars_message(std::span<const std::pair<std::uint32_t, double>> values,
                         std::span<const std::pair<std::uint32_t, double>> pilot);
std::string link_message(bool receiving, std::string_view text);
// The answer to a ping; `pictures_waiting`: the tab has a picture on its way
// or due, so what it shows is not yet the panel as it is.
std::string pong_message(std::uint32_t ping, bool pictures_waiting);

// A connected screen (a tab) as the start page lists it: the window it is
// for (none: the whole panel), whether that window is shown, and the
// figures its page last told, when it told any and the asker may see them.
struct ScreenHealth {
  std::int64_t picture_age_ms = 0;
  std::int64_t round_trip_ms = 0;
  double pictures_per_second = 0;
};
struct ScreenReport {
  std::optional<host::WindowKey> window;
  bool shown = false;
  bool watches_only = false;
  int zoom_percent = 100;
  std::optional<ScreenHealth> health;
};
// The start page's answer: {"type":"screens","screens":[...]}.
std::string screens_message(std::span<const ScreenReport> screens);

// The headers of a binary picture (its layout in protocol.h).
inline constexpr std::uint8_t kPictureKind = 2;
inline constexpr std::size_t kPictureHeaderBytes = 12;
inline constexpr std::size_t kPatchHeaderBytes = 20;

struct PictureHeader {
  int zoom_percent = 100;
  std::uint32_t serial = 0;
  std::uint32_t patches = 0;
};
struct PatchHeader {
  host::WindowKey ident = 0;                // the window's key
  int x = 0, y = 0, width = 0, height = 0;  // pixels of the zoomed window
  std::uint32_t png_bytes = 0;
};

void append_picture_header(std::string& out, const PictureHeader& header);
// The serial of a picture's bytes, which a tab names to take it; 0 for bytes
// too short to be a picture.
std::uint32_t picture_serial(std::string_view picture);
// Appends the header's kPatchHeaderBytes; the PNG follows it.
void append_patch_header(std::string& out, const PatchHeader& header);

}  // namespace live
