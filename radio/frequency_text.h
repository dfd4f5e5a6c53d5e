// The texts of the radio displays, written into a string element's buffer and
// never longer than the element's maximum. A code with a digit above 9 lies
// outside the layout and shows dashes, so a display never shows a frequency
// that the radio cannot tune nor runs past its six characters.
#pragma once

#include "frame/frequency_code.h"
#include "frame/gauge_records.h"

namespace radio {

// A COM frequency, "1DD.DD" (the leading 1 implied by the code), or "---.--".
void show_frequency(gauge::StringElement* display, gauge::Code code);

// The ADF frequency in kilohertz, "DDDD.D": thousands and tenths from the high
// code (bits 8-11 and 0-3), hundreds, tens and units from the low code; or "----.-".
void show_adf_frequency(gauge::StringElement* display, gauge::Code low, gauge::Code high);

// A display that is off.
void show_nothing(gauge::StringElement* display);

}  // namespace radio
