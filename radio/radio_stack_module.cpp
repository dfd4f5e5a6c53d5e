// Module RadioStack: its gauge list, in order.
#include "frame/module.h"
#include "radio/radio_gauges.h"

using namespace radio;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&radio_main_header, &radio_adf_header, &radio_audio_header,
                        &radio_com_sw_header, &radio_adf_sw_header);
