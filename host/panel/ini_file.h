// The simulator's INI dialect, kept line by line: sections with their lines
// in file order, each line with its number and its text as written, so that a
// file can be written back unchanged. Comments start with ';' or '//' and run
// to the end of the line; section and key names are compared without case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Bounds on what is read, so that no file makes the reader allocate much.
inline constexpr std::size_t kMaxIniFileBytes = 1 << 20;
inline constexpr std::size_t kMaxIniLineBytes = 4096;

struct IniLine {
  int number = 0;     // 1-based line number in the file
  std::string text;   // the line as written, without its line end ("\r" kept)
  std::string key;    // lower case; empty for blank and comment-only lines
  std::string value;  // without comment and surrounding blanks
};

struct IniSection {
  std::string name;  // as written; empty for the lines before the first header
  int line = 0;      // the header's line number; 0 for the leading lines
  std::string header_text;
  std::vector<IniLine> lines;

  // The first line with this (lower-case) key, or null.
  const IniLine* find(std::string_view key) const;
};

struct IniFile {
  std::vector<IniSection> sections;  // the leading lines first, then in file order
  bool ends_with_newline = true;

  // The first section of that name (any case), or null.
  const IniSection* find(std::string_view name) const;
};

// Splits text into sections and lines. Throws HostError "<source>:<line>: ..."
// for a file or line over the bounds, a NUL byte, a malformed section header,
// or a line that is neither a comment, a header nor KEY=VALUE.
IniFile parse_ini(std::string_view text, const std::string& source);

std::string lower_case(std::string_view s);
std::string trim(std::string_view s);

}  // namespace host
