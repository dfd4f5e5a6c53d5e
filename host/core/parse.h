// Strict parsing of numbers from the command line and scenario files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Decimal or 0x-hexadecimal integer that fits 32 bits (signed or unsigned); the
// whole text must be the number.
std::optional<std::int64_t> parse_integer(const std::string& text);
// A finite or non-finite floating-point number ("nan", "inf" allowed), or an integer as above.
std::optional<double> parse_number(const std::string& text);

// The words of a message, split at blanks; and a word as a plain decimal
// integer, or a finite plain decimal number (no "nan", "inf" or
// hexadecimal), with nothing after it, for every message parser.
std::vector<std::string_view> split_words(std::string_view text);
// The number of words of a text, and its word `n` from 0 ("" past the last),
// without splitting it: the protocol tables hold their forms as texts ("press
// IDENT X Y") and compare them with every message.
constexpr std::size_t word_count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    n += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
  return n;
}
constexpr std::string_view nth_word(std::string_view text, std::size_t n) {
  std::size_t start = text.find_first_not_of(' ');
  for (; n > 0 && start != std::string_view::npos; --n)
    start = text.find_first_not_of(' ', text.find(' ', start));
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find(' ', start) - start);
}
std::optional<long long> decimal_integer(std::string_view word);
std::optional<double> finite_number(std::string_view word);

}  // namespace host
