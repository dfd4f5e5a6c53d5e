/*
 * Checks one edit line from the page and turns it into an EditMessage, or into one line of error,
 * against the EditRules of the panel being edited. parse_edit makes a short-lived EditParser,
 * which splits the bytes into words once. parse() checks length and bytes, then picks the first
 * table row whose second word and word count fit, and calls that row's member. Each member checks
 * its words with the helpers window, gauge_index, point and size, which leave their error text in
 * error_ for the member to pass to fail(). Nothing is changed here.
 */
#include "editor/edit_protocol.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "host/core/parse.h"
#include "live/protocol.h"

namespace editor {

using live::kMaxBitmapNameBytes;
using live::kMaxMessageBytes;
using live::kMaxWindowTitleBytes;
namespace {

// Shows at most 24 characters of the word, so a long word cannot swell the error. A 30-character
// word shows its first 24 and then "...'".
std::string quoted(std::string_view word) {
  constexpr std::size_t kShown = 24;
  return "'" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "...'" : "'");
}

// The text after the first `skip` words, blanks inside kept.
std::string_view rest_after(std::string_view text, std::size_t skip) {
  // Each round skips blanks and then one word. Trailing blanks are trimmed. With skip 5, "edit add
  // 3 10 20 Mod!My Gauge " gives "Mod!My Gauge".
  std::size_t i = 0;
  for (std::size_t n = 0; n < skip; ++n) {
    while (i < text.size() && text[i] == ' ') ++i;
    while (i < text.size() && text[i] != ' ') ++i;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  return text.substr(i, end - i);
}

// A file name of the panel folder itself: no folder, no way out of it.
bool plain_bitmap_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".bmp";
  // Names of four bytes or fewer are refused, so a bare ".bmp" fails. A leading '.' is refused,
  // which shuts out "." and ".." and hidden names. '/' and '\' are outside the allowed set, so no
  // folder part can appear.
  if (name.size() <= kSuffix.size() || name.size() > kMaxBitmapNameBytes || name[0] == '.')
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return false;
  // The suffix is compared in lower case, so "Map.BMP" passes.
  std::string suffix(name.substr(name.size() - kSuffix.size()));
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return suffix == kSuffix;
}

class EditParser {
 public:
  EditParser(std::string_view bytes, const EditRules& rules)
      : bytes_(bytes), rules_(rules), w_(host::split_words(bytes)) {}

  ParsedEdit parse();

 private:
  // One edit: its form (the words it has, as the page writes them), whether
  // its last word runs to the end of the line (a name or title with blanks),
  // and what checks its words and makes it.
  struct Row {
    // Its second word is matched against w_[1], and its word count is the number of words the
    // message must have.
    std::string_view form;
    bool rest_of_line;
    ParsedEdit (EditParser::*parse)();
  };
  // Rows sharing a second word are told apart only by word count. Order matters only when two rows
  // would both fit.
  static const Row kRows[];

  ParsedEdit move() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto i = gauge_index(*win, w_[3]);
    if (!i) return fail(error_);
    const auto p = point(*win, w_[4], w_[5]);
    if (!p) return fail(error_);
    return accept(MoveGaugeEdit{win->ident, *i, p->first, p->second});
  }
  ParsedEdit resize() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto i = gauge_index(*win, w_[3]);
    if (!i) return fail(error_);
    // A gauge's size is bounded by its own window's width and height, not by max_window_units.
    const auto s = size(w_[4], w_[5], win->width, win->height);
    if (!s) return fail(error_);
    return accept(ResizeGaugeEdit{win->ident, *i, s->first, s->second});
  }
  ParsedEdit add() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto p = point(*win, w_[3], w_[4]);
    if (!p) return fail(error_);
    // The name is everything after five words, so it may hold blanks. A name that does not parse
    // gives nullopt, which equals no gauge and so ends in the same "no loaded module" error.
    const std::string_view text = rest_after(bytes_, 5);
    const std::optional<host::GaugeName> name = host::parse_gauge_name(text);
    for (const host::GaugeName& g : rules_.gauges)
      if (name == g) return accept(AddGaugeEdit{win->ident, p->first, p->second, g});
    return fail("no loaded module has a gauge " + quoted(text));
  }
  ParsedEdit remove() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto i = gauge_index(*win, w_[3]);
    if (!i) return fail(error_);
    return accept(RemoveGaugeEdit{win->ident, *i});
  }
  ParsedEdit window_add() {
    const auto ident = host::decimal_integer(w_[2]);
    // The ident must fit in 32 bits, 0 to 4294967295, which keeps the cast below in range.
    if (!ident || *ident < 0 || *ident > 0xFFFFFFFFLL)
      return fail("bad window ident " + quoted(w_[2]));
    // window() parses the same word again; any existing window with that key refuses the add.
    if (window(w_[2])) return fail("a window with ident " + quoted(w_[2]) + " is already there");
    // A new window is bounded by max_window_units both ways.
    const auto s = size(w_[3], w_[4], rules_.max_window_units, rules_.max_window_units);
    if (!s) return fail(error_);
    const std::string_view title = rest_after(bytes_, 5);
    if (title.size() > kMaxWindowTitleBytes)
      return fail("window title longer than " + std::to_string(kMaxWindowTitleBytes) + " bytes");
    // A title is a value in the file: it cannot hold a comment.
    if (title.find(';') != std::string_view::npos || title.find("//") != std::string_view::npos)
      return fail("a window title cannot hold ';' or '//'");
    return accept(
        AddWindowEdit{static_cast<std::uint32_t>(*ident), s->first, s->second, std::string(title)});
  }
  ParsedEdit window_size() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto s = size(w_[3], w_[4], rules_.max_window_units, rules_.max_window_units);
    if (!s) return fail(error_);
    return accept(WindowSizeEdit{win->ident, s->first, s->second});
  }
  ParsedEdit window_visible() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    // Only the exact words "0" and "1" pass; "01" is refused.
    if (w_[3] != "0" && w_[3] != "1") return fail("visible must be 0 or 1");
    return accept(WindowVisibleEdit{win->ident, w_[3] == "1"});
  }
  ParsedEdit window_position() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    const auto p = host::decimal_integer(w_[3]);
    if (!p || *p < 0 || *p > 8) return fail("position must be 0 to 8, got " + quoted(w_[3]));
    return accept(WindowPositionEdit{win->ident, static_cast<int>(*p)});
  }
  ParsedEdit window_colour() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    int rgb[3] = {};
    // The words w_[3] to w_[5] are red, green and blue, and the first one out of range is named in
    // the error.
    for (int c = 0; c < 3; ++c) {
      const auto v = host::decimal_integer(w_[3 + c]);
      if (!v || *v < 0 || *v > 255)
        return fail("colour values are 0 to 255, got " + quoted(w_[3 + c]));
      rgb[c] = static_cast<int>(*v);
    }
    return accept(WindowBackgroundEdit{win->ident, rgb[0], rgb[1], rgb[2]});
  }
  ParsedEdit window_bitmap() {
    const EditableWindow* win = window(w_[2]);
    if (!win) return unknown_window(w_[2]);
    // "none" becomes an empty file, the form WindowBitmapEdit takes for no bitmap.
    if (w_[3] == "none") return accept(WindowBitmapEdit{win->ident, ""});
    if (!plain_bitmap_name(w_[3]))
      return fail(
          "a window bitmap is a FILE.bmp of the panel folder (letters, digits, '_', "
          "'-', '.'), or none; got " +
          quoted(w_[3]));
    return accept(WindowBitmapEdit{win->ident, std::string(w_[3])});
  }
  ParsedEdit undo() { return accept(UndoEdit{}); }
  ParsedEdit redo() { return accept(RedoEdit{}); }
  ParsedEdit save() { return accept(SaveEdit{}); }

  // ok stays false, and edit is left as a default MoveGaugeEdit that must not be used.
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
  // A word that is not a non-negative number, or that matches no window, gives nullptr.
  const EditableWindow* window(std::string_view word) const {
    const auto key = host::decimal_integer(word);
    if (!key || *key < 0) return nullptr;
    for (const EditableWindow& w : rules_.windows)
      if (static_cast<host::WindowKey>(*key) == w.ident) return &w;
    return nullptr;
  }
  // The number of one of the window's gauges.
  std::optional<std::size_t> gauge_index(const EditableWindow& win, std::string_view word) {
    const auto index = host::decimal_integer(word);
    // The index must be below the window's gauge count, so a window without gauges refuses every
    // index.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= win.gauges) {
      error_ = "window " + host::window_key_text(win.ident) + " has no gauge " + quoted(word);
      return std::nullopt;
    }
    return static_cast<std::size_t>(*index);
  }
  // A point of the window, in design units.
  std::optional<std::pair<int, int>> point(const EditableWindow& win, std::string_view x_word,
                                           std::string_view y_word) {
    const auto x = host::decimal_integer(x_word), y = host::decimal_integer(y_word);
    if (!x || !y) {
      error_ = "positions are whole design units, got " + quoted(x_word) + " " + quoted(y_word);
      return std::nullopt;
    }
    // x runs from 0 to width-1 and y from 0 to height-1. In a 100x50 window, 99,49 passes and
    // 100,10 fails.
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
    // With 4096 as both limits, 4096x4096 passes and 0x10 fails.
    if (*w < 1 || *h < 1 || *w > max_width || *h > max_height) {
      error_ = "size " + std::to_string(*w) + "x" + std::to_string(*h) + " out of range 1x1 to " +
               std::to_string(max_width) + "x" + std::to_string(max_height);
      return std::nullopt;
    }
    return std::pair{static_cast<int>(*w), static_cast<int>(*h)};
  }

  std::string_view bytes_;
  const EditRules& rules_;
  // Views into bytes_, so the line must outlive the parser. Members reach words by fixed index,
  // which parse() allows only after the count check.
  std::vector<std::string_view> w_;
  std::string error_;
};

// The edits, as the page writes them.
const EditParser::Row EditParser::kRows[] = {
    {"edit move IDENT INDEX X Y", false, &EditParser::move},
    {"edit resize IDENT INDEX W H", false, &EditParser::resize},
    {"edit add IDENT X Y MODULE!GAUGE", true, &EditParser::add},
    {"edit remove IDENT INDEX", false, &EditParser::remove},
    {"edit window-add IDENT W H TITLE", true, &EditParser::window_add},
    {"edit window-size IDENT W H", false, &EditParser::window_size},
    {"edit window-visible IDENT 0|1", false, &EditParser::window_visible},
    {"edit window-position IDENT P", false, &EditParser::window_position},
    {"edit window-background IDENT R G B", false, &EditParser::window_colour},
    {"edit window-background IDENT FILE.bmp|none", false, &EditParser::window_bitmap},
    {"edit undo", false, &EditParser::undo},
    {"edit redo", false, &EditParser::redo},
    {"edit save", false, &EditParser::save},
};

ParsedEdit EditParser::parse() {
  // Length is checked first, before the scan of every byte.
  if (bytes_.size() > kMaxMessageBytes)
    return fail("message too long (" + std::to_string(bytes_.size()) + " bytes, at most " +
                std::to_string(kMaxMessageBytes) + ")");
  // Any byte outside space to '~', tab and newline included, refuses the whole line.
  for (unsigned char c : bytes_)
    if (c < 0x20 || c > 0x7E) return fail("message holds a byte that is not printable ASCII");
  // "edit state" has no row, so here it is an unknown edit.
  if (w_.size() < 2 || w_[0] != "edit") return fail("expected 'edit WHAT ...'");
  std::string forms;  // of the kind, for a message with the wrong number of words
  for (const Row& row : kRows) {
    if (host::nth_word(row.form, 1) != w_[1]) continue;
    const std::size_t words = host::word_count(row.form);
    // Rows that run to the end of the line accept extra words. "edit window-background 3 none" has
    // 4 words, which skips the 6-word colour row and reaches the bitmap row. A second word that
    // fits no count gathers all its forms: "edit undo now" gives "expected 'edit undo'".
    if (w_.size() == words || (row.rest_of_line && w_.size() > words)) return (this->*row.parse)();
    forms += (forms.empty() ? "'" : " or '") + std::string(row.form) + "'";
  }
  if (forms.empty()) return fail("unknown edit " + quoted(w_[1]));
  return fail("expected " + forms);
}

}  // namespace

// The parser lives only for this call. The result holds its own strings for titles, files and
// gauge names.
ParsedEdit parse_edit(std::string_view bytes, const EditRules& rules) {
  return EditParser(bytes, rules).parse();
}

}  // namespace editor
