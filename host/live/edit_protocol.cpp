/*
 * Turns one text message that begins with "edit " into a typed edit, checking each word against
 * the windows, gauge counts, loadable gauges and size limit the caller passes in EditRules.
 * parse_edit builds a one-shot EditParser, which splits the bytes into words once and then
 * dispatches on the second word. Each branch checks the word count, finds the window, checks
 * numbers and ranges, and returns either an accepted EditMessage or an error text. point and size
 * leave their reason in error_ for the branch to fail with. Titles and gauge names are cut from
 * the raw bytes by rest_after, so the blanks inside them are kept.
 */
#include "host/live/edit_protocol.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "host/core/parse.h"
#include "host/live/protocol.h"

namespace live {
namespace {

// Quotes a word for an error message and cuts it after 24 characters, marking the cut with "...",
// so a very long word cannot swell the reply; a 30-character word shows its first 24 characters.
std::string quoted(std::string_view word) {
  constexpr std::size_t kShown = 24;
  return "'" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "...'" : "'");
}

// The text after the first `skip` words, blanks inside kept.
std::string_view rest_after(std::string_view text, std::size_t skip) {
  // Each pass skips the blanks and then one word. For example, "edit add 1 5 5 m!g x" with skip 5
  // stops just after the second "5", and the rest is "m!g x". Only ' ' counts as a blank here.
  std::size_t i = 0;
  for (std::size_t n = 0; n < skip; ++n) {
    while (i < text.size() && text[i] == ' ') ++i;
    while (i < text.size() && text[i] != ' ') ++i;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Trailing blanks are trimmed as well, so "Title  " gives the same title as "Title".
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  return text.substr(i, end - i);
}

// A file name of the panel folder itself: no folder, no way out of it.
bool plain_bitmap_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".bmp";
  // Refuses a name no longer than ".bmp" itself, so "x.bmp" is the shortest name allowed. It also
  // refuses a name over the byte limit, and any name starting with a dot, such as "..".
  if (name.size() <= kSuffix.size() || name.size() > kMaxBitmapNameBytes || name[0] == '.')
    return false;
  // Only letters, digits, '_', '-' and '.' are allowed, so no '/' or '\' can lead into another
  // folder.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return false;
  std::string suffix(name.substr(name.size() - kSuffix.size()));
  // The suffix is compared without regard to case, so "LOGO.BMP" passes.
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return suffix == kSuffix;
}

// Holds views into the message and a reference to the rules, so both must outlive it; parse_edit
// only ever uses it as a temporary.
class EditParser {
 public:
  EditParser(std::string_view bytes, const EditRules& rules)
      : bytes_(bytes), rules_(rules), w_(host::split_words(bytes)) {}

  ParsedEdit parse() {
    // The length is checked before anything else, so every later error text and word stays
    // bounded.
    if (bytes_.size() > kMaxMessageBytes)
      return fail("message too long (" + std::to_string(bytes_.size()) + " bytes, at most " +
                  std::to_string(kMaxMessageBytes) + ")");
    // Only bytes 0x20 to 0x7E pass, so tabs and newlines never reach the word split or a title
    // that is written to the file.
    for (unsigned char c : bytes_)
      if (c < 0x20 || c > 0x7E) return fail("message holds a byte that is not printable ASCII");
    if (w_.size() < 2 || w_[0] != "edit") return fail("expected 'edit WHAT ...'");
    const std::string_view kind = w_[1];
    if (kind == "move" || kind == "resize") {
      // Exactly six words: edit, the kind, the window, the gauge index and two numbers.
      if (w_.size() != 6)
        return fail(kind == "move" ? "expected 'edit move IDENT INDEX X Y'"
                                   : "expected 'edit resize IDENT INDEX W H'");
      const EditableWindow* win = window(w_[2]);
      if (!win) return unknown_window(w_[2]);
      const auto index = host::decimal_integer(w_[3]);
      // The index must lie in 0 to gauges-1 for that window. A window with no gauges refuses every
      // index.
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= win->gauges)
        return fail("window " + host::window_key_text(win->ident) + " has no gauge " +
                    quoted(w_[3]));
      const auto i = static_cast<std::size_t>(*index);
      if (kind == "move") {
        const auto p = point(*win, w_[4], w_[5]);
        if (!p) return fail(error_);
        return accept(MoveGaugeEdit{win->ident, i, p->first, p->second});
      }
      // A gauge's size is bounded by its window's size, not by max_window_units.
      const auto s = size(w_[4], w_[5], win->width, win->height);
      if (!s) return fail(error_);
      return accept(ResizeGaugeEdit{win->ident, i, s->first, s->second});
    }
    if (kind == "add") {
      // Six or more words, because a gauge name may hold blanks; everything after the fifth word
      // is the name.
      if (w_.size() < 6) return fail("expected 'edit add IDENT X Y MODULE!GAUGE'");
      const EditableWindow* win = window(w_[2]);
      if (!win) return unknown_window(w_[2]);
      const auto p = point(*win, w_[3], w_[4]);
      if (!p) return fail(error_);
      const std::string_view text = rest_after(bytes_, 5);
      const std::optional<host::GaugeName> name = host::parse_gauge_name(text);
      // A text that does not parse gives an empty optional, which equals no listed gauge and so
      // falls through to the error. The accepted edit carries the listed gauge g.
      for (const host::GaugeName& g : rules_.gauges)
        if (name == g) return accept(AddGaugeEdit{win->ident, p->first, p->second, g});
      return fail("no loaded module has a gauge " + quoted(text));
    }
    if (kind == "remove") {
      if (w_.size() != 4) return fail("expected 'edit remove IDENT INDEX'");
      const EditableWindow* win = window(w_[2]);
      if (!win) return unknown_window(w_[2]);
      const auto index = host::decimal_integer(w_[3]);
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= win->gauges)
        return fail("window " + host::window_key_text(win->ident) + " has no gauge " +
                    quoted(w_[3]));
      return accept(RemoveGaugeEdit{win->ident, static_cast<std::size_t>(*index)});
    }
    if (kind == "window-add") {
      if (w_.size() < 6) return fail("expected 'edit window-add IDENT W H TITLE'");
      const auto ident = host::decimal_integer(w_[2]);
      // The ident must fit the uint32_t of AddWindowEdit; 4294967296 is refused.
      if (!ident || *ident < 0 || *ident > 0xFFFFFFFFLL)
        return fail("bad window ident " + quoted(w_[2]));
      if (window(w_[2])) return fail("a window with ident " + quoted(w_[2]) + " is already there");
      // A new window may be 1 to max_window_units on each side.
      const auto s = size(w_[3], w_[4], rules_.max_window_units, rules_.max_window_units);
      if (!s) return fail(error_);
      const std::string_view title = rest_after(bytes_, 5);
      if (title.size() > kMaxWindowTitleBytes)
        return fail("window title longer than " + std::to_string(kMaxWindowTitleBytes) + " bytes");
      // A title is a value in the file: it cannot hold a comment.
      if (title.find(';') != std::string_view::npos || title.find("//") != std::string_view::npos)
        return fail("a window title cannot hold ';' or '//'");
      return accept(AddWindowEdit{static_cast<std::uint32_t>(*ident), s->first, s->second,
                                  std::string(title)});
    }
    if (kind == "window-size" || kind == "window-visible" || kind == "window-position" ||
        kind == "window-background") {
      // Word counts: window-size takes 5 (ident W H), window-background takes 6 (three colours),
      // and the others take 4. A four-word window-background is the bitmap form.
      const std::size_t arity = kind == "window-size" ? 5 : kind == "window-background" ? 6 : 4;
      const bool bitmap = kind == "window-background" && w_.size() == 4;
      if (w_.size() != arity && !bitmap) return fail("wrong number of words for " + quoted(kind));
      const EditableWindow* win = window(w_[2]);
      if (!win) return unknown_window(w_[2]);
      if (kind == "window-size") {
        const auto s = size(w_[3], w_[4], rules_.max_window_units, rules_.max_window_units);
        if (!s) return fail(error_);
        return accept(WindowSizeEdit{win->ident, s->first, s->second});
      }
      if (kind == "window-visible") {
        // Only the literal words "0" and "1" are accepted; "01" is refused.
        if (w_[3] != "0" && w_[3] != "1") return fail("visible must be 0 or 1");
        return accept(WindowVisibleEdit{win->ident, w_[3] == "1"});
      }
      if (kind == "window-position") {
        const auto p = host::decimal_integer(w_[3]);
        if (!p || *p < 0 || *p > 8) return fail("position must be 0 to 8, got " + quoted(w_[3]));
        return accept(WindowPositionEdit{win->ident, static_cast<int>(*p)});
      }
      if (bitmap) {
        // "none" gives an empty file name, which clears the window's bitmap.
        if (w_[3] == "none") return accept(WindowBitmapEdit{win->ident, ""});
        if (!plain_bitmap_name(w_[3]))
          return fail(
              "a window bitmap is a FILE.bmp of the panel folder (letters, digits, '_', "
              "'-', '.'), or none; got " +
              quoted(w_[3]));
        return accept(WindowBitmapEdit{win->ident, std::string(w_[3])});
      }
      // Only a six-word window-background reaches this point. Each colour must be 0 to 255.
      int rgb[3] = {};
      for (int c = 0; c < 3; ++c) {
        const auto v = host::decimal_integer(w_[3 + c]);
        if (!v || *v < 0 || *v > 255)
          return fail("colour values are 0 to 255, got " + quoted(w_[3 + c]));
        rgb[c] = static_cast<int>(*v);
      }
      return accept(WindowBackgroundEdit{win->ident, rgb[0], rgb[1], rgb[2]});
    }
    // These three take no further words.
    if (kind == "undo" || kind == "redo" || kind == "save") {
      if (w_.size() != 2) return fail("expected 'edit " + std::string(kind) + "'");
      if (kind == "undo") return accept(UndoEdit{});
      if (kind == "redo") return accept(RedoEdit{});
      return accept(SaveEdit{});
    }
    return fail("unknown edit " + quoted(kind));
  }

 private:
  ParsedEdit fail(std::string text) const {
    ParsedEdit p;
    p.error = std::move(text);
    return p;
  }
  ParsedEdit accept(EditMessage m) const {
    ParsedEdit p;
    p.ok = true;
    p.edit = std::move(m);
    return p;
  }
  ParsedEdit unknown_window(std::string_view word) const {
    return fail("unknown window " + quoted(word));
  }
  // Finds a window by its decimal ident with a linear search; the first match wins. A word that is
  // not a non-negative number finds none.
  const EditableWindow* window(std::string_view word) const {
    const auto key = host::decimal_integer(word);
    if (!key || *key < 0) return nullptr;
    for (const EditableWindow& w : rules_.windows)
      if (static_cast<host::WindowKey>(*key) == w.ident) return &w;
    return nullptr;
  }
  // A point of the window, in design units.
  std::optional<std::pair<int, int>> point(const EditableWindow& win, std::string_view x_word,
                                           std::string_view y_word) {
    const auto x = host::decimal_integer(x_word), y = host::decimal_integer(y_word);
    if (!x || !y) {
      error_ = "positions are whole design units, got " + quoted(x_word) + " " + quoted(y_word);
      return std::nullopt;
    }
    // The point must lie inside the window. On a 100x50 window, 99,49 is accepted and 100,0 is
    // refused.
    if (*x < 0 || *y < 0 || *x >= win.width || *y >= win.height) {
      error_ = "point " + std::to_string(*x) + "," + std::to_string(*y) + " outside window " +
               host::window_key_text(win.ident) + " (" + std::to_string(win.width) + "x" +
               std::to_string(win.height) + ")";
      return std::nullopt;
    }
    return std::pair{static_cast<int>(*x), static_cast<int>(*y)};
  }
  std::optional<std::pair<int, int>> size(std::string_view w_word, std::string_view h_word,
                                          int max_width, int max_height) {
    const auto w = host::decimal_integer(w_word), h = host::decimal_integer(h_word);
    if (!w || !h) {
      error_ = "sizes are whole design units, got " + quoted(w_word) + " " + quoted(h_word);
      return std::nullopt;
    }
    // Both sides run from 1 to the given maximum inclusive, so a zero size is refused.
    if (*w < 1 || *h < 1 || *w > max_width || *h > max_height) {
      error_ = "size " + std::to_string(*w) + "x" + std::to_string(*h) + " out of range 1x1 to " +
               std::to_string(max_width) + "x" + std::to_string(max_height);
      return std::nullopt;
    }
    return std::pair{static_cast<int>(*w), static_cast<int>(*h)};
  }

  std::string_view bytes_;
  const EditRules& rules_;
  std::vector<std::string_view> w_;
  std::string error_;
};

}  // namespace

// A prefix test that routes a message to the edit parser. It needs the blank after "edit", so a
// bare "edit" does not match.
bool is_edit_message(std::string_view bytes) { return bytes.substr(0, 5) == "edit "; }

ParsedEdit parse_edit(std::string_view bytes, const EditRules& rules) {
  return EditParser(bytes, rules).parse();
}

}  // namespace live
