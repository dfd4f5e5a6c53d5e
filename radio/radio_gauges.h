// The gauge headers of the RadioStack module, one unit each.
#pragma once

#include "frame/gauge_records.h"

namespace radio {

extern gauge::GaugeHeader radio_main_header;    // "radioMain"
extern gauge::GaugeHeader radio_adf_header;     // "RadioAdf"
extern gauge::GaugeHeader radio_audio_header;   // "RadioAudio"
extern gauge::GaugeHeader radio_com_sw_header;  // "RadioComSW"
extern gauge::GaugeHeader radio_adf_sw_header;  // "RadioAdfSW"

}  // namespace radio
