// Tooltip texts for the help ids of the gauges' mouse areas: our own short
// English texts, one per help id that the gauges use.
#pragma once

#include <cstdint>

namespace live {

// The text for a help id, or null for 0 and for an id without a text.
const char* help_text(std::uint32_t help_id);

}  // namespace live
