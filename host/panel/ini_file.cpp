#include "host/panel/ini_file.h"

#include "host/core/host.h"

namespace host {

std::string lower_case(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  // e is never below b because some character is not blank; "  ab " gives b=2, e=3 and "ab".
  return std::string(s.substr(b, e - b + 1));
}

namespace {

// The line without its comment.
std::string_view strip_comment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ';') return line.substr(0, i);
    // A lone '/' is kept, so "a/b" survives; the first ';' or "//" ends the line.
    if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') return line.substr(0, i);
  }
  return line;
}

}  // namespace

const IniLine* IniSection::find(std::string_view key) const {
  for (const IniLine& l : lines)
    if (l.key == key) return &l;
  return nullptr;
}

const IniSection* IniFile::find(std::string_view name) const {
  const std::string wanted = lower_case(name);
  for (const IniSection& s : sections)
    if (s.line > 0 && lower_case(s.name) == wanted) return &s;
  return nullptr;
}

IniFile parse_ini(std::string_view text, const std::string& source) {
  auto fail = [&](int line, const std::string& why) {
    return HostError(source + ":" + std::to_string(line) + ": " + why);
  };
  if (text.size() > kMaxIniFileBytes)
    throw HostError(source + ": larger than " + std::to_string(kMaxIniFileBytes) + " bytes");
  IniFile file;
  // Lines before the first header go into this section. Because it is always there,
  // sections.back() below always exists.
  file.sections.emplace_back();
  file.ends_with_newline = text.empty() || text.back() == '\n';
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++number;
    // For a last line without '\n', find gives npos, which min turns into the text's end.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view raw = text.substr(at, end - at);
    // After a final '\n', at equals the size and the loop stops, so no empty line is added;
    // ends_with_newline records this instead.
    at = end + 1;
    if (raw.size() > kMaxIniLineBytes)
      throw fail(number, "line longer than " + std::to_string(kMaxIniLineBytes) + " bytes");
    if (raw.find('\0') != std::string_view::npos) throw fail(number, "binary data (a NUL byte)");
    // The comment is stripped before trimming, so "[A] ; note" still ends in ']' and parses as a
    // header.
    const std::string line = trim(strip_comment(raw));
    if (!line.empty() && line.front() == '[') {
      if (line.back() != ']') throw fail(number, "bad section header '" + line + "'");
      IniSection s;
      s.name = trim(std::string_view(line).substr(1, line.size() - 2));
      if (s.name.empty()) throw fail(number, "empty section name");
      s.line = number;
      s.header_text = std::string(raw);
      file.sections.push_back(std::move(s));
      continue;
    }
    IniLine l;
    l.number = number;
    l.text = std::string(raw);
    if (!line.empty()) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) throw fail(number, "expected KEY=VALUE, got '" + line + "'");
      l.key = lower_case(trim(std::string_view(line).substr(0, eq)));
      if (l.key.empty()) throw fail(number, "missing key before '='");
      l.value = trim(std::string_view(line).substr(eq + 1));
    }
    file.sections.back().lines.push_back(std::move(l));
  }
  return file;
}

}  // namespace host
