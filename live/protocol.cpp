/*
 * Checks each line a tab sends against the panel's rules and turns it into a ClientMessage or a
 * one-line refusal. parse_message first screens the length and bytes, then splits the line into
 * words. It looks the first word up in kRows, whose form fixes the word count before that row's
 * parser reads the words. The parsers look up windows, flight-control tokens and presets in
 * MessageRules, whose zoom ceiling comes from max_zoom_percent.
 */
#include "live/protocol.h"

#include <cmath>
#include <optional>

#include "host/core/parse.h"
#include "render/resample.h"

namespace live {

namespace {

// Error texts quote a word cut to 24 characters, so a 30-character word shows as its first 24
// followed by ...', keeping the refusal short.
std::string quoted(std::string_view word) {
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

// A negative number names no window, and it is refused before the cast to host::WindowKey.
const WindowBounds* find_window(const MessageRules& rules, long long key) {
  if (key < 0) return nullptr;
  for (const WindowBounds& w : rules.windows)
    if (static_cast<host::WindowKey>(key) == w.ident) return &w;
  return nullptr;
}

}  // namespace

int max_zoom_percent(const std::vector<WindowBounds>& windows) {
  // Sizes round up, as the picture's do: a 333-pixel side at 75% is (24975 + 99) / 100 = 250. The
  // 64-bit products keep a wide window at 400% from overflowing.
  const auto fits = [&](int zoom_percent) {
    for (const WindowBounds& w : windows) {
      // Rounded up: the picture's size is the window's at the zoom, rounded.
      const std::int64_t width = (std::int64_t{w.width} * zoom_percent + 99) / 100;
      const std::int64_t height = (std::int64_t{w.height} * zoom_percent + 99) / 100;
      if (width * height > render::kMaxScaledPixels) return false;
    }
    return true;
  };
  // Steps down from 400% by 25 until every window fits, and stops at 50% even if something still
  // does not. With no windows the result stays 400%.
  int zoom_percent = kMaxZoomPercent;
  while (zoom_percent > kMinZoomPercent && !fits(zoom_percent)) zoom_percent -= kZoomStepPercent;
  return zoom_percent;
}

namespace {

using Words = std::vector<std::string_view>;

// The window a word names, or null.
const WindowBounds* window_named(std::string_view word, const MessageRules& rules) {
  // A word that is not a decimal integer names no window, just like an unknown number.
  const auto v = host::decimal_integer(word);
  return v ? find_window(rules, *v) : nullptr;
}

ParsedMessage parse_press(const Words& w, const MessageRules& rules) {
  const WindowBounds* win = window_named(w[1], rules);
  if (!win) return fail("unknown window " + quoted(w[1]));
  const auto x = host::decimal_integer(w[2]), y = host::decimal_integer(w[3]);
  if (!x || !y) return fail("press needs whole window pixels");
  // Window pixels run from 0 to width - 1, so in a 200-pixel-wide window x = 200 is refused.
  if (*x < 0 || *y < 0 || *x >= win->width || *y >= win->height)
    return fail("press outside window " + host::window_key_text(win->ident));
  return accept(host::PressCommand{win->ident, static_cast<int>(*x), static_cast<int>(*y)});
}

ParsedMessage parse_drag(const Words& w, const MessageRules&) {
  const auto x = host::decimal_integer(w[1]), y = host::decimal_integer(w[2]);
  if (!x || !y) return fail("drag needs whole window pixels");
  // The drag names no window, so each coordinate is held to plus or minus kDragMarginPx around
  // zero, not to the pressed window's size: -4000 passes and 4001 is refused.
  if (std::abs(*x) > kDragMarginPx || std::abs(*y) > kDragMarginPx)
    return fail("drag point out of range");
  return accept(host::DragCommand{static_cast<int>(*x), static_cast<int>(*y)});
}

ParsedMessage parse_release(const Words&, const MessageRules&) {
  return accept(host::ReleaseCommand{});
}

ParsedMessage parse_open(const Words& w, const MessageRules& rules) {
  const WindowBounds* win = window_named(w[1], rules);
  if (!win) return fail("unknown window " + quoted(w[1]));
  return accept(host::OpenWindowCommand{win->ident});
}

ParsedMessage parse_close(const Words& w, const MessageRules& rules) {
  const WindowBounds* win = window_named(w[1], rules);
  if (!win) return fail("unknown window " + quoted(w[1]));
  return accept(host::CloseWindowCommand{win->ident});
}

ParsedMessage parse_set(const Words& w, const MessageRules& rules) {
  const auto token = host::decimal_integer(w[1]);
  const VariableRange* range = nullptr;
  // A token that is not a number leaves range null. If a token is listed twice, the last match
  // holds.
  for (const VariableRange& r : rules.variables)
    if (token && *token == r.token) range = &r;
  if (!range) return fail("no flight control for token " + quoted(w[1]));
  const auto value = host::finite_number(w[2]);
  if (!value) return fail("bad value " + quoted(w[2]));
  if (*value < range->min || *value > range->max)
    return fail("value " + quoted(w[2]) + " out of range for token " +
                std::to_string(range->token));
  return accept(SetVariableMessage{range->token, *value});
}

ParsedMessage parse_preset(const Words& w, const MessageRules& rules) {
  // The first preset with that exact name wins, and the message carries its index into
  // rules.presets.
  for (std::size_t i = 0; i < rules.presets.size(); ++i)
    if (w[1] == rules.presets[i]) return accept(PresetMessage{i});
  return fail("unknown preset " + quoted(w[1]));
}

ParsedMessage parse_demo(const Words& w, const MessageRules&) {
  if (w[1] != "on" && w[1] != "off") return fail("expected 'demo on|off'");
  return accept(DemoMessage{w[1] == "on"});
}

ParsedMessage parse_zoom(const Words& w, const MessageRules& rules) {
  const auto p = host::decimal_integer(w[1]);
  // The ceiling is this panel's max_zoom_percent, and no step is enforced, so 130 passes within
  // range.
  if (!p || *p < kMinZoomPercent || *p > rules.max_zoom_percent)
    return fail("zoom must be a whole percent from " + std::to_string(kMinZoomPercent) + " to " +
                std::to_string(rules.max_zoom_percent) + ", got " + quoted(w[1]));
  return accept(ZoomMessage{.zoom_percent = static_cast<int>(*p)});
}

ParsedMessage parse_only(const Words& w, const MessageRules& rules) {
  const WindowBounds* win = window_named(w[1], rules);
  if (!win) return fail("unknown window " + quoted(w[1]));
  return accept(OnlyWindowMessage{win->ident});
}

ParsedMessage parse_ping(const Words& w, const MessageRules&) {
  const auto number = host::decimal_integer(w[1]);
  if (!number || *number < 0 || *number > 0xFFFFFFFF) return fail("bad ping " + quoted(w[1]));
  return accept(PingMessage{static_cast<std::uint32_t>(*number)});
}

ParsedMessage parse_health(const Words& w, const MessageRules&) {
  const auto age = host::decimal_integer(w[1]), trip = host::decimal_integer(w[2]);
  const auto rate = host::finite_number(w[3]);
  // Age and round trip are checked before the rate, so a message wrong in both reports only the
  // milliseconds.
  if (!age || !trip || *age < 0 || *trip < 0 || *age > kMaxHealthMs || *trip > kMaxHealthMs)
    return fail("health needs whole milliseconds from 0 to " + std::to_string(kMaxHealthMs));
  if (!rate || *rate < 0 || *rate > kMaxPicturesPerSecond)
    return fail("bad pictures a second " + quoted(w[3]));
  return accept(HealthMessage{*age, *trip, *rate});
}

ParsedMessage parse_took(const Words& w, const MessageRules&) {
  const auto serial = host::decimal_integer(w[1]);
  if (!serial || *serial < 1 || *serial > 0xFFFFFFFF)
    return fail("bad picture serial " + quoted(w[1]));
  return accept(TookMessage{static_cast<std::uint32_t>(*serial)});
}

// Every message a tab sends (but the edits, edit_protocol.h): its form, as
// the page writes it and as an error names it, whose words the message must
// have; what checks its words and makes it; and what it asks of the bench.
struct Row {
  // The form's first word is the message kind, and its word count is the exact count every message
  // of that kind must have.
  std::string_view form;
  ParsedMessage (*parse)(const Words& w, const MessageRules& rules);
  MessageUse use;
};
constexpr Row kRows[] = {
    {"press IDENT X Y", parse_press, MessageUse::kInput},
    {"drag X Y", parse_drag, MessageUse::kInput},
    {"release", parse_release, MessageUse::kInput},
    {"open IDENT", parse_open, MessageUse::kInput},
    {"close IDENT", parse_close, MessageUse::kInput},
    {"set TOKEN VALUE", parse_set, MessageUse::kInput},
    {"preset NAME", parse_preset, MessageUse::kInput},
    {"demo on|off", parse_demo, MessageUse::kInput},
    {"zoom PERCENT", parse_zoom, MessageUse::kTab},
    {"only IDENT", parse_only, MessageUse::kTab},
    {"ping NUMBER", parse_ping, MessageUse::kSendingOnly},
    {"health AGE_MS ROUND_TRIP_MS PICTURES_PER_SECOND", parse_health, MessageUse::kTab},
    {"took SERIAL", parse_took, MessageUse::kSendingOnly},
};

}  // namespace

std::vector<std::string_view> message_forms() {
  std::vector<std::string_view> forms;
  for (const Row& row : kRows) forms.push_back(row.form);
  return forms;
}

ParsedMessage parse_message(std::string_view bytes, const MessageRules& rules) {
  if (bytes.size() > kMaxMessageBytes)
    return fail("message too long (" + std::to_string(bytes.size()) + " bytes, at most " +
                std::to_string(kMaxMessageBytes) + ")");
  // The length check runs before the byte scan. Any control byte, tab and newline included, or any
  // byte above 0x7E refuses the message, so the words quoted in errors are printable.
  for (unsigned char c : bytes)
    if (c < 0x20 || c > 0x7E) return fail("message holds a byte that is not printable ASCII");
  const Words w = host::split_words(bytes);
  if (w.empty()) return fail("empty message");
  for (const Row& row : kRows) {
    // Rows match by kind alone. A known kind with the wrong word count fails with the expected
    // form instead of trying later rows. That count check is what lets each parser index w[1] to
    // w[3] directly.
    if (host::nth_word(row.form, 0) != w[0]) continue;
    if (w.size() != host::word_count(row.form))
      return fail("expected '" + std::string(row.form) + "'");
    ParsedMessage parsed = row.parse(w, rules);
    parsed.use = row.use;
    return parsed;
  }
  return fail("unknown message kind " + quoted(w[0]));
}

// Only the prefix "edit " with its space counts. A bare "edit" does not, and parse_message, which
// has no edit row, would call it an unknown kind.
bool is_edit_message(std::string_view bytes) { return bytes.substr(0, 5) == "edit "; }

}  // namespace live
