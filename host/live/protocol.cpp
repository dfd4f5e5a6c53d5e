/*
 * Turns a tab's text message into a checked ClientMessage, or into a one-line error, using only
 * the bytes and the panel's declared rules. parse_message first limits the length and allowed
 * bytes, then splits the message into words and checks each kind's word count, windows, ranges and
 * names. Nothing acts on a message until it comes back ok. max_zoom_percent derives the largest
 * zoom at which every window's picture stays within the resampler's pixel limit.
 */
#include "host/live/protocol.h"

#include <cmath>
#include <optional>

#include "host/core/parse.h"
#include "render/resample.h"

namespace live {

namespace {

std::string quoted(std::string_view word) {
  // Long words are cut in error texts: a 30-character word shows its first 24 characters and then
  // "...".
  constexpr std::size_t kShown = 24;
  return "'" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "...'" : "'");
}

ParsedMessage fail(std::string text) {
  ParsedMessage p;
  p.error = std::move(text);
  return p;
}

ParsedMessage accept(ClientMessage m) {
  ParsedMessage p;
  p.ok = true;
  p.message = m;
  return p;
}

const WindowBounds* find_window(const MessageRules& rules, long long key) {
  // Negative keys are refused before the cast, so -1 cannot wrap around to a large window key.
  if (key < 0) return nullptr;
  for (const WindowBounds& w : rules.windows)
    if (static_cast<host::WindowKey>(key) == w.ident) return &w;
  return nullptr;
}

}  // namespace

int max_zoom_percent(const std::vector<WindowBounds>& windows) {
  const auto fits = [&](int zoom_percent) {
    for (const WindowBounds& w : windows) {
      // Rounded up: the picture's size is the window's at the zoom, rounded.
      const std::int64_t width = (std::int64_t{w.width} * zoom_percent + 99) / 100;
      const std::int64_t height = (std::int64_t{w.height} * zoom_percent + 99) / 100;
      if (width * height > render::kMaxScaledPixels) return false;
    }
    return true;
  };
  int zoom_percent = kMaxZoomPercent;
  while (zoom_percent > kMinZoomPercent && !fits(zoom_percent)) zoom_percent -= kZoomStepPercent;
  return zoom_percent;
}

ParsedMessage parse_message(std::string_view bytes, const MessageRules& rules) {
  // The length is checked before any other work, so an oversized message is never split.
  if (bytes.size() > kMaxMessageBytes)
    return fail("message too long (" + std::to_string(bytes.size()) + " bytes, at most " +
                std::to_string(kMaxMessageBytes) + ")");
  // Only bytes 0x20 to 0x7E pass. Tabs, newlines and any non-ASCII byte are refused.
  for (unsigned char c : bytes)
    if (c < 0x20 || c > 0x7E) return fail("message holds a byte that is not printable ASCII");
  const std::vector<std::string_view> w = host::split_words(bytes);
  if (w.empty()) return fail("empty message");
  const std::string_view kind = w[0];
  // The arity counts arguments after the kind word: "press 3 10 20" has arity 3.
  auto arity = [&](std::size_t n) { return w.size() == n + 1; };
  auto wrong_arity = [&](const char* form) { return fail("expected '" + std::string(form) + "'"); };

  auto window_ident = [&](std::string_view word) -> std::optional<const WindowBounds*> {
    const auto v = host::decimal_integer(word);
    if (!v) return std::nullopt;
    const WindowBounds* found = find_window(rules, *v);
    if (!found) return std::nullopt;
    return found;
  };

  if (kind == "press") {
    if (!arity(3)) return wrong_arity("press IDENT X Y");
    const auto win = window_ident(w[1]);
    if (!win) return fail("unknown window " + quoted(w[1]));
    const auto x = host::decimal_integer(w[2]), y = host::decimal_integer(w[3]);
    if (!x || !y) return fail("press needs whole window pixels");
    // A press must land inside the window at 100% pixels: x runs from 0 to width-1, and y from 0
    // to height-1.
    if (*x < 0 || *y < 0 || *x >= (*win)->width || *y >= (*win)->height)
      return fail("press outside window " + host::window_key_text((*win)->ident));
    return accept(host::PressCommand{(*win)->ident, static_cast<int>(*x), static_cast<int>(*y)});
  }
  if (kind == "drag") {
    if (!arity(2)) return wrong_arity("drag X Y");
    const auto x = host::decimal_integer(w[1]), y = host::decimal_integer(w[2]);
    if (!x || !y) return fail("drag needs whole window pixels");
    // A drag may go outside the window, but only within kDragMarginPx on each axis.
    if (std::abs(*x) > kDragMarginPx || std::abs(*y) > kDragMarginPx)
      return fail("drag point out of range");
    return accept(host::DragCommand{static_cast<int>(*x), static_cast<int>(*y)});
  }
  if (kind == "release") {
    if (!arity(0)) return wrong_arity("release");
    return accept(host::ReleaseCommand{});
  }
  if (kind == "open" || kind == "close") {
    if (!arity(1)) return wrong_arity(kind == "open" ? "open IDENT" : "close IDENT");
    const auto win = window_ident(w[1]);
    if (!win) return fail("unknown window " + quoted(w[1]));
    if (kind == "open") return accept(host::OpenWindowCommand{(*win)->ident});
    return accept(host::CloseWindowCommand{(*win)->ident});
  }
  if (kind == "set") {
    if (!arity(2)) return wrong_arity("set TOKEN VALUE");
    const auto token = host::decimal_integer(w[1]);
    const VariableRange* range = nullptr;
    // The token must be one of the declared variables. If a token appears twice, the last range
    // declared for it wins.
    for (const VariableRange& r : rules.variables)
      if (token && *token == r.token) range = &r;
    if (!range) return fail("no flight control for token " + quoted(w[1]));
    const auto value = host::finite_number(w[2]);
    if (!value) return fail("bad value " + quoted(w[2]));
    // The range is inclusive at both ends, and the value must be finite.
    if (*value < range->min || *value > range->max)
      return fail("value " + quoted(w[2]) + " out of range for token " +
                  std::to_string(range->token));
    return accept(SetVariableMessage{range->token, *value});
  }
  if (kind == "preset") {
    if (!arity(1)) return wrong_arity("preset NAME");
    // The preset becomes the index of the first name that matches exactly.
    for (std::size_t i = 0; i < rules.presets.size(); ++i)
      if (w[1] == rules.presets[i]) return accept(PresetMessage{i});
    return fail("unknown preset " + quoted(w[1]));
  }
  if (kind == "demo") {
    if (!arity(1) || (w[1] != "on" && w[1] != "off")) return wrong_arity("demo on|off");
    return accept(DemoMessage{w[1] == "on"});
  }
  if (kind == "zoom") {
    if (!arity(1)) return wrong_arity("zoom PERCENT");
    const auto p = host::decimal_integer(w[1]);
    // The upper bound is the rules' own max_zoom_percent, not the fixed maximum.
    if (!p || *p < kMinZoomPercent || *p > rules.max_zoom_percent)
      return fail("zoom must be a whole percent from " + std::to_string(kMinZoomPercent) + " to " +
                  std::to_string(rules.max_zoom_percent) + ", got " + quoted(w[1]));
    return accept(ZoomMessage{.zoom_percent = static_cast<int>(*p)});
  }
  if (kind == "only") {
    if (!arity(1)) return wrong_arity("only IDENT");
    const auto win = window_ident(w[1]);
    if (!win) return fail("unknown window " + quoted(w[1]));
    return accept(OnlyWindowMessage{(*win)->ident});
  }
  if (kind == "ping") {
    if (!arity(1)) return wrong_arity("ping NUMBER");
    const auto number = host::decimal_integer(w[1]);
    // The bounds fit uint32_t, so the cast cannot truncate.
    if (!number || *number < 0 || *number > 0xFFFFFFFF) return fail("bad ping " + quoted(w[1]));
    return accept(PingMessage{static_cast<std::uint32_t>(*number)});
  }
  if (kind == "health") {
    if (!arity(3)) return wrong_arity("health AGE_MS ROUND_TRIP_MS PICTURES_PER_SECOND");
    const auto age = host::decimal_integer(w[1]), trip = host::decimal_integer(w[2]);
    const auto rate = host::finite_number(w[3]);
    if (!age || !trip || *age < 0 || *trip < 0 || *age > kMaxHealthMs || *trip > kMaxHealthMs)
      return fail("health needs whole milliseconds from 0 to " + std::to_string(kMaxHealthMs));
    if (!rate || *rate < 0 || *rate > kMaxPicturesPerSecond)
      return fail("bad pictures a second " + quoted(w[3]));
    return accept(HealthMessage{*age, *trip, *rate});
  }
  if (kind == "took") {
    if (!arity(1)) return wrong_arity("took SERIAL");
    const auto serial = host::decimal_integer(w[1]);
    // Serials start at 1, so 0 is refused.
    if (!serial || *serial < 1 || *serial > 0xFFFFFFFF)
      return fail("bad picture serial " + quoted(w[1]));
    return accept(TookMessage{static_cast<std::uint32_t>(*serial)});
  }
  return fail("unknown message kind " + quoted(kind));
}

}  // namespace live
