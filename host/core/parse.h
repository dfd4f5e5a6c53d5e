// Strict parsing of numbers from the command line and scenario files.
#pragma once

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
std::optional<long long> decimal_integer(std::string_view word);
std::optional<double> finite_number(std::string_view word);

}  // namespace host
