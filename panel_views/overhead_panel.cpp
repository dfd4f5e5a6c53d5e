// PanelT: the overhead panel, whose two lamp lenses light with the panel lights.
#include "frame/module_var.h"
#include "frame/mouse_areas.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"
#include "panel_views/panel_views_bitmaps.h"
#include "panel_views/panel_views_gauges.h"

namespace panel_views {
namespace {

using gauge::click_event;

// The window number handed to window_toggle_area for the 50-pixel square at 440,22.
constexpr std::uint32_t kOwnWindow = 200;

// The lit lens while the panel lights read 1; at 0 nothing, leaving the
// background's unlit lens.
double GAUGE_CALL lens_frame(gauge::IconElement* e) { return gauge::var_f64(e->source) - 1.0; }

}  // namespace

// The template counts are two icons and three areas. Each lens's click area starts at that lens
// icon's corner (260,212 and 187,58), so clicking either lens sends the same panel-lights toggle.
// Both icons read kPanelLights through lens_frame, which subtracts one. A reading of 1 gives frame
// 0, the lit lens. A reading of 0 gives -1, so nothing is drawn over the background's unlit lens.
constinit gauge::IconGauge<2, 3> overhead_panel = gauge::make_icon_gauge<2, 3>(
    overhead_panel, {.name = "PanelT",
                     .width_mm = 100,
                     .help_id = 0,
                     .background = bitmap::views::kOverhead.number,
                     .icons = {{.first_bitmap = bitmap::views::kWhiteLensLit.number,
                                .frames = bitmap::views::kWhiteLensLit.frames,
                                .x = 260,
                                .y = 212,
                                .image_flags = gauge::kImageFlagLit,
                                .token = gauge::var::kPanelLights,
                                .callback = lens_frame},
                               {.first_bitmap = bitmap::views::kRedLensLit.number,
                                .frames = bitmap::views::kRedLensLit.frames,
                                .x = 187,
                                .y = 58,
                                .image_flags = gauge::kImageFlagLit,
                                .token = gauge::var::kPanelLights,
                                .callback = lens_frame}},
                     .areas = {click_event(260, 212, 190, 160, gauge::event::kPanelLightsToggle),
                               click_event(187, 58, 130, 102, gauge::event::kPanelLightsToggle),
                               gauge::window_toggle_area<kOwnWindow>(440, 22, 50, 50)}});

}  // namespace panel_views
