// The panel services table that the bench writes into each module's ImportTable.
#pragma once

#include "frame/host_services.h"

namespace host {

gauge::PanelServices* panel_services();

}  // namespace host
