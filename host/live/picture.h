// The panel's picture as the browser sees it: the panel's compositor at the
// zoom of some tab, and the rectangles that travel as patches.
#pragma once

#include "host/panel/gauge_changes.h"
#include "host/panel/panel_picture.h"

namespace live {

using ZoomedPicture = host::PanelPicture;
using WindowPatch = host::WindowPatch;

}  // namespace live
