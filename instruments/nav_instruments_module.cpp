// Module NavInstruments: ADF indicator, clock and VOR indicator with zoom
// areas, and the stall warning lamp.
#include "frame/module.h"
#include "instruments/adf_indicator.h"
#include "instruments/clock.h"
#include "instruments/stall_warning.h"
#include "instruments/vor_indicator.h"

namespace instruments {
namespace {

// Each instrument is passed to its own make_ function while it is being initialised, so the
// records built there point into that same object.
constinit AdfIndicator<AdfIndicatorBuild{.bitmaps = bitmap::kAdfIndicator,
                                         .zoom = zoom_window(1008, 220)}>
    adf = make_adf_indicator(adf);
// With no width given, zoom_window makes the clock's zoom area 300 pixels wide.
constinit Clock<ClockBuild{.bitmaps = bitmap::kClock, .zoom = zoom_window(1010)}> clock =
    make_clock(clock);
constinit VorIndicator<VorIndicatorBuild{.bitmaps = bitmap::kVorIndicator,
                                         .zoom = zoom_window(1004, 220)}>
    vor12 = make_vor_indicator(vor12);
constinit StallWarning warning_stall = make_stall_warning(warning_stall);

}  // namespace
}  // namespace instruments

using namespace instruments;

// Exports the four gauge headers, in this order, as the module's linkage table.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&adf.header, &clock.header, &vor12.header, &warning_stall.header);
