/*
 * Keeps one constant table that maps each window key to its lower-case name and to a function
 * giving that key's value for a WindowConfig as file text. window_keys hands out the whole table
 * in row order, and window_key finds one row by a linear, exact-match scan. A row's function
 * returns nullopt when the key should be left out of the file.
 */
#include "host/panel/window_keys.h"

#include <charconv>
#include <iterator>

namespace host {
namespace {

using Value = std::optional<std::string>;

// Gives the shortest round-trip text of the double from std::to_chars, or "0" when to_chars
// reports an error.
std::string fraction_text(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc{} ? std::string(buffer, end) : "0";
}

// An unset pair gives nullopt, so the key is left out. For example, x 0.25 and y 0.5 give
// "0.25,0.5".
Value pair_text(const std::optional<ScreenFraction>& f) {
  if (!f) return std::nullopt;
  return fraction_text(f->x) + "," + fraction_text(f->y);
}

// Rows follow the declaration order of WindowKeyName, and this is the order a new section lists
// its keys.
constexpr WindowKeyRow kWindowKeys[] = {
    {WindowKeyName::kSizeMm, "size_mm",
     [](const WindowConfig& w) -> Value {
       return std::to_string(w.width) + "," + std::to_string(w.height);
     }},
    {WindowKeyName::kFile, "file",
     [](const WindowConfig& w) {
       return w.background_file.empty() ? Value{} : Value{w.background_file};
     }},
    {WindowKeyName::kBackgroundColor, "background_color",
     [](const WindowConfig& w) -> Value {
       return std::to_string(w.background.r) + "," + std::to_string(w.background.g) + "," +
              std::to_string(w.background.b);
     }},
    {WindowKeyName::kPosition, "position",
     [](const WindowConfig& w) {
       // A negative position counts as unset, so the key is left out.
       return w.position >= 0 ? Value{std::to_string(w.position)} : Value{};
     }},
    {WindowKeyName::kWindowPos, "window_pos",
     [](const WindowConfig& w) { return pair_text(w.window_pos); }},
    {WindowKeyName::kWindowSize, "window_size",
     [](const WindowConfig& w) { return pair_text(w.window_size); }},
    {WindowKeyName::kVisible, "visible",
     [](const WindowConfig& w) -> Value { return std::string(w.shown ? "1" : "0"); }},
    {WindowKeyName::kIdent, "ident", [](const WindowConfig& w) -> Value { return w.ident_text(); }},
    {WindowKeyName::kZorder, "zorder",
     [](const WindowConfig& w) {
       // A zorder of 0 is the default and is left out.
       return w.zorder != 0 ? Value{std::to_string(w.zorder)} : Value{};
     }},
    {WindowKeyName::kNomenu, "nomenu",
     [](const WindowConfig& w) { return w.nomenu ? Value{"1"} : Value{}; }},
};

}  // namespace

std::span<const WindowKeyRow> window_keys() { return kWindowKeys; }

// The comparison is exact, so the caller must lower-case the name first; an unknown name yields
// null.
const WindowKeyRow* window_key(std::string_view name) {
  for (const WindowKeyRow& row : kWindowKeys)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace host
