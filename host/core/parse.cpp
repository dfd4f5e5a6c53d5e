/*
 * Parses numbers strictly: the whole text must be the number, with no leading blank or plus sign.
 * Integers must fit 32 bits, signed or unsigned.
 */
#include "host/core/parse.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace host {

std::optional<std::int64_t> parse_integer(const std::string& text) {
  if (text.empty() || text.size() > 24) return std::nullopt;
  const bool hex = text.size() > 2 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0);
  const bool negative = text[0] == '-';
  if (negative && hex) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return std::nullopt;
  // strtoll skips leading whitespace and accepts a plus sign, so such texts are refused here,
  // after it has succeeded.
  if (text[0] == ' ' || text[0] == '+' || (text[0] == '-' && text.size() == 1)) return std::nullopt;
  // Both "-1" and "4294967295" pass, because the range covers every signed and every unsigned
  // 32-bit value.
  if (v < -2147483648LL || v > 4294967295LL) return std::nullopt;
  return v;
}

std::optional<double> parse_number(const std::string& text) {
  // A text with a lowercase 0x prefix that parse_integer accepts keeps its integer value. Every
  // other text goes to strtod, which also reads "nan" and "inf".
  if (auto i = parse_integer(text); i && text.rfind("0x", 0) == 0) return static_cast<double>(*i);
  if (text.empty() || text.size() > 64 || text[0] == ' ') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    // Runs of blanks yield no empty words: "  a  b" gives "a" and "b".
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<long long> decimal_integer(std::string_view word) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return v;
}

std::optional<double> finite_number(std::string_view word) {
  // from_chars would also read "inf" and "nan", so only digits, signs, points and exponent letters
  // are let through.
  for (char c : word)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

}  // namespace host
