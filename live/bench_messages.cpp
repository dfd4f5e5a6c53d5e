/*
 * Builds every message the bench sends a tab, both the JSON texts and the binary picture headers.
 * Each JSON message starts from message(), so "type" is its first field. Each one leaves through
 * message_text, which writes it on one line and turns bytes that are not UTF-8 into U+FFFD. A
 * binary picture is a 12-byte header followed by patches. Each patch is a 20-byte header and then
 * its PNG, with all integers little-endian through put16 and put32.
 */
#include "live/bench_messages.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "host/panel/panel.h"
#include "host/panel/panel_check.h"
#include "live/flight_controls.h"
#include "live/help_texts.h"
#include "live/mouse_map.h"
#include "live/protocol.h"
#include "live/window_places.h"

namespace live {
namespace {

// Fields keep the order they are written in, "type" first.
using Json = nlohmann::ordered_json;

Json message(const char* type) { return Json{{"type", type}}; }

std::string text_of(const Json& json) { return message_text(json); }

// NaN and infinities become 0, as JSON cannot write them.
double finite_or_zero(double value) { return std::isfinite(value) ? value : 0; }

// The protocol's bounds as a tab needs them. Only the zoom maximum and the tick rate differ
// between calls.
Json limits(int max_zoom_percent, double ticks_per_second) {
  return Json{
      {"max_message_bytes", kMaxMessageBytes},
      {"min_zoom_percent", kMinZoomPercent},
      {"max_zoom_percent", max_zoom_percent},
      {"zoom_step_percent", kZoomStepPercent},
      {"drag_margin_px", kDragMarginPx},
      {"max_window_title_bytes", kMaxWindowTitleBytes},
      {"max_bitmap_name_bytes", kMaxBitmapNameBytes},
      {"max_window_units", host::kMaxWindowUnits},
      {"ticks_per_second", ticks_per_second},
  };
}

// Least significant byte first, so put16(0x1234) appends 0x34 and then 0x12. Bits above the
// sixteenth are dropped. put32 writes the low half and then the high half, so 0x01020304 becomes
// 04 03 02 01.
void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

}  // namespace

// Titles and paths come from files in any encoding: bytes that are not UTF-8
// become U+FFFD rather than a text the browser would refuse.
std::string message_text(const nlohmann::ordered_json& json) {
  // An indent of -1 writes a single line. ensure_ascii false keeps UTF-8 as it is, and the replace
  // handler writes U+FFFD instead of throwing on bad bytes.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string error_message(std::string_view text) {
  Json m = message("error");
  m["message"] = text;
  return text_of(m);
}

std::string panel_message(host::Panel& panel, std::span<const std::string> presets,
                          int max_zoom_percent, bool editable, double ticks_per_second) {
  Json m = message("panel");
  m["limits"] = limits(max_zoom_percent, ticks_per_second);
  m["editable"] = editable;
  Json windows = Json::array();
  // Counts the windows in config order. Each count goes to window_place together with the main
  // window as the screen.
  int order = 0;
  const host::WindowConfig& screen = panel.config().main_window();
  for (const host::WindowConfig& w : panel.config().windows) {
    const WindowPlace place = window_place(w, screen, order++);
    // An area is [x, y, width, height, cursor, help].
    Json areas = Json::array();
    for (const MapArea& a : window_mouse_map(panel, w.key)) {
      // Help is "" when the area has no help id or help_text gives null.
      const char* help = a.help_id ? help_text(a.help_id) : nullptr;
      areas.push_back({a.x, a.y, a.width, a.height, cursor_name(a.cursor), help ? help : ""});
    }
    windows.push_back(Json{{"ident", w.key},
                           {"title", w.name},
                           {"main", w.main},
                           {"nomenu", w.nomenu},
                           {"zorder", w.zorder},
                           {"width", w.width},
                           {"height", w.height},
                           {"x", place.x},
                           {"y", place.y},
                           {"areas", std::move(areas)}});
  }
  m["windows"] = std::move(windows);
  Json controls = Json::array();
  // One entry per flight control, in drawer order. A bound that is not finite, such as an
  // unbounded max, is sent as 0.
  for (const FlightControl& c : flight_controls())
    controls.push_back(Json{{"token", c.token},
                            {"group", c.group},
                            {"label", c.label},
                            {"unit", c.pilot().unit},
                            {"codec", host::codec_name(c.variable->codec)},
                            {"min", finite_or_zero(c.pilot().min)},
                            {"max", finite_or_zero(c.pilot().max)},
                            {"step", finite_or_zero(c.pilot().step)}});
  m["controls"] = std::move(controls);
  Json names = Json::array();
  for (const std::string& name : presets) names.push_back(name);
  m["presets"] = std::move(names);
  return text_of(m);
}

std::string zoom_message(int zoom_percent) {
  Json m = message("zoom");
  m["zoom_percent"] = zoom_percent;
  return text_of(m);
}

std::string windows_message(const std::set<host::WindowKey>& shown) {
  Json m = message("windows");
  // A std::set becomes a JSON array in ascending key order.
  m["shown"] = shown;
  return text_of(m);
}

std::string demo_message(bool running) {
  Json m = message("demo");
  m["running"] = running;
  return text_of(m);
}

std::string vars_message(std::span<const std::pair<std::uint32_t, double>> values,
                         std::span<const std::pair<std::uint32_t, double>> pilot) {
  Json m = message("vars");
  const auto by_token = [](std::span<const std::pair<std::uint32_t, double>> pairs) {
    Json object = Json::object();
    // Object keys are the tokens in decimal, since JSON keys are strings. A token listed twice
    // keeps its last value.
    for (const auto& [token, value] : pairs) object[std::to_string(token)] = finite_or_zero(value);
    return object;
  };
  m["values"] = by_token(values);
  m["pilot"] = by_token(pilot);
  return text_of(m);
}

std::string link_message(bool receiving, std::string_view text) {
  Json m = message("link");
  m["receiving"] = receiving;
  m["text"] = text;
  return text_of(m);
}

std::string screens_message(std::span<const ScreenReport> screens) {
  Json list = Json::array();
  for (const ScreenReport& s : screens) {
    // The window is null for a screen of the whole panel. Health is left out entirely when the
    // page told no figures.
    Json screen{{"window", s.window ? Json(*s.window) : Json(nullptr)},
                {"shown", s.shown},
                {"viewer", s.watches_only},
                {"zoom_percent", s.zoom_percent}};
    if (s.health)
      screen["health"] = Json{{"picture_age_ms", s.health->picture_age_ms},
                              {"round_trip_ms", s.health->round_trip_ms},
                              {"pictures_per_second", s.health->pictures_per_second}};
    list.push_back(std::move(screen));
  }
  Json m = message("screens");
  m["screens"] = std::move(list);
  return text_of(m);
}

std::string pong_message(std::uint32_t ping, bool pictures_waiting) {
  Json m = message("pong");
  m["ping"] = ping;
  m["pictures_waiting"] = pictures_waiting;
  return text_of(m);
}

void append_picture_header(std::string& out, const PictureHeader& header) {
  // Kind byte, a zero byte, then the zoom in 2 bytes and the serial and patch count in 4 each: 1 +
  // 1 + 2 + 4 + 4 = kPictureHeaderBytes.
  out += static_cast<char>(kPictureKind);
  out += '\0';
  put16(out, static_cast<std::uint32_t>(header.zoom_percent));
  put32(out, header.serial);
  put32(out, header.patches);
}

std::uint32_t picture_serial(std::string_view picture) {
  if (picture.size() < kPictureHeaderBytes) return 0;
  std::uint32_t serial = 0;
  // The serial sits at bytes 4 to 7, where append_picture_header puts it. Shifting in from byte 7
  // down to byte 4 rebuilds the little-endian value.
  for (int i = 3; i >= 0; --i) serial = serial << 8 | static_cast<std::uint8_t>(picture[4 + i]);
  return serial;
}

void append_patch_header(std::string& out, const PatchHeader& header) {
  // The 64-bit key goes as its low then high 32 bits. With four 16-bit numbers and the PNG length,
  // that makes 8 + 8 + 4 = kPatchHeaderBytes.
  put32(out, static_cast<std::uint32_t>(header.ident));
  put32(out, static_cast<std::uint32_t>(header.ident >> 32));
  put16(out, static_cast<std::uint32_t>(header.x));
  put16(out, static_cast<std::uint32_t>(header.y));
  put16(out, static_cast<std::uint32_t>(header.width));
  put16(out, static_cast<std::uint32_t>(header.height));
  put32(out, header.png_bytes);
}

}  // namespace live
