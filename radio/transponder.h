// The transponder's mode knob and reply lamp in radioMain. TEST is timed and
// springs back to ALT; the lamp blinks in ON and ALT and is lit in TEST.
#pragma once

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace radio {

// The mode knob's frame; ends TEST 24 counts after it began.
double GAUGE_CALL transponder_mode_knob(gauge::IconElement*);

// 0 (lit) or -1 (dark): lit for elapsed counts 0 to 24 of each cycle, which
// restarts when the count reaches 80.
double GAUGE_CALL reply_lamp(gauge::IconElement*);

}  // namespace radio
