// The arrangement message of edit mode: the windows and gauges as arranged,
// the gauges that may be added (the palette, each with its default width),
// and the findings of the panel check (live/protocol.h lists it with the
// page's other messages).
#pragma once

#include <span>
#include <string>

#include "editor/arrangement.h"
#include "host/core/gauge_name.h"
#include "host/panel/panel.h"
#include "host/panel/panel_check.h"

namespace editor {

std::string arrangement_message(const Arrangement& arrangement, host::Panel& panel,
                                std::span<const host::GaugeName> palette,
                                std::span<const unsigned> palette_widths_mm,
                                std::span<const host::CheckFinding> findings);

}  // namespace editor
