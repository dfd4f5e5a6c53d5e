// The live panel's messages, as the page sends them: the flight messages and
// the edit mode's messages. Any bytes give a message the panel can act on or
// a one-line error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "editor/edit_protocol.h"
#include "live/protocol.h"

namespace {

// There are three windows and two variables, tokens 128 and 10 (throttle lever and panel lights),
// with ranges 0 to 100 and 0 to 1.
const live::MessageRules& rules() {
  static const live::MessageRules r{
      .windows = {{.ident = 0, .width = 1400, .height = 800},
                  {.ident = 225, .width = 300, .height = 200},
                  {.ident = host::unreachable_window_key(3), .width = 100, .height = 50}},
      .variables = {{.token = 128, .min = 0, .max = 100}, {.token = 10, .min = 0, .max = 1}},
      .presets = {"cruise", "cold_and_dark", "night"}};
  return r;
}

// One gauge name holds a space, so names with spaces are exercised.
const editor::EditRules& edit_rules() {
  static const editor::EditRules r{
      .windows = {{.ident = 0, .width = 1024, .height = 300, .gauges = 3},
                  {.ident = 10, .width = 400, .height = 200, .gauges = 0}},
      .gauges = {{"RadioStack", "radioMain"},
                 {"PanelViews", "Controls"},
                 {"Flight Instruments", "a b"}},
      .max_window_units = 4096};
  return r;
}

// A refusal must carry a non-empty error with no CR or LF.
void check_error(bool ok, const std::string& error) {
  if (ok) return;
  if (error.empty() || error.find_first_of("\r\n") != std::string::npos) {
    std::fprintf(stderr, "not a one-line error: '%s'\n", error.c_str());
    std::abort();
  }
}

bool known_window(host::WindowKey key) {
  for (const auto& w : rules().windows)
    if (w.ident == key) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Edit-mode messages go to the editor's parser; all other bytes go to the flight parser.
  if (live::is_edit_message(bytes)) {
    const editor::ParsedEdit e = editor::parse_edit(bytes, edit_rules());
    check_error(e.ok, e.error);
    if (e.ok)
      if (const auto* w = std::get_if<editor::AddWindowEdit>(&e.edit))
        if (w->width <= 0 || w->height <= 0 || w->title.size() > live::kMaxWindowTitleBytes)
          std::abort();
    return 0;
  }
  const live::ParsedMessage m = live::parse_message(bytes, rules());
  check_error(m.ok, m.error);
  if (!m.ok) return 0;
  if (const auto* zoom = std::get_if<live::ZoomMessage>(&m.message))
    if (zoom->zoom_percent < live::kMinZoomPercent || zoom->zoom_percent > rules().max_zoom_percent)
      std::abort();
  if (const auto* press = std::get_if<host::PressCommand>(&m.message))
    if (!known_window(press->window_ident)) std::abort();
  if (const auto* open = std::get_if<host::OpenWindowCommand>(&m.message))
    if (!known_window(open->ident)) std::abort();
  // 0 to 100 covers both variables' ranges. The check is written negated so that a NaN value also
  // aborts.
  if (const auto* set = std::get_if<live::SetVariableMessage>(&m.message))
    if (!(set->value >= 0 && set->value <= 100)) std::abort();
  return 0;
}
