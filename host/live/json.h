// Just enough JSON writing for the messages to the page.
#pragma once

#include <string>
#include <string_view>

namespace live {

// A JSON string literal, quotes included; control characters escaped.
std::string json_string(std::string_view text);
// A JSON number; non-finite values (which JSON cannot hold) become 0.
std::string json_number(double value);

}  // namespace live
