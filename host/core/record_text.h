// Gauge records and element states as short lines of text: what the bench
// prints, and what tests compare whole beside a gauge's table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/core/host.h"

namespace host::record_text {

std::string hex(std::uint32_t v);        // 0x1a
std::string event_hex(std::uint32_t v);  // 0x1A, as event ids are written
std::string number(double v);            // ten significant digits, no trailing zeros
std::string number(float v);             // seven significant digits, as a float holds them

// "<kind> <bitmap> @x,y [pivot x,y] flags 0x.. [fail k:a,..] <kind parameters>"
std::string element(const gauge::ElementHeader* e);
// The element tree in tree order, each line indented two blanks per level.
std::vector<std::string> tree(GaugeInstance& g);
// The mouse-area list, each record indented by the groups around it.
std::vector<std::string> mouse(const gauge::MouseRect* list);

// What the last update left in each element, one line each:
// "<gauge>[<index>] <indent><kind> <bitmap> [text "..."] [value v] [x v y v]".
std::string element_states(GaugeInstance& g);

}  // namespace host::record_text
