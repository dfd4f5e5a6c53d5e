// The working parts of the floor console (PanelC): trim wheel, flap lever and
// pitch trim readout.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

namespace panel_views {

// The wheel turns one of its six frames for each update in which the trim
// changed: forward as the trim falls, back as it rises. The first update
// after load only takes the reading.
double GAUGE_CALL trim_wheel_frame(gauge::IconElement* e);

// Frame 0 flaps up, then one frame per detent up to 16384; beyond it frame 0.
double GAUGE_CALL flap_lever_frame(gauge::IconElement* e);

// "PICH:<degrees>" while shown, the empty text while hidden; returns degrees.
double GAUGE_CALL pitch_readout_text(gauge::StringElement* e);
std::int32_t GAUGE_CALL pitch_readout_click(gauge::MousePoint* point, std::uint32_t flags);

}  // namespace panel_views
