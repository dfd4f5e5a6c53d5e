// Module FlightInstrumentsVfr: five flight and three navigation instruments
// without zoom areas, with bitmaps of their own, and the invisible AutoClose.
#include "frame/module.h"
#include "instruments/adf_indicator.h"
#include "instruments/airspeed.h"
#include "instruments/altimeter.h"
#include "instruments/auto_close.h"
#include "instruments/clock.h"
#include "instruments/directional_gyro.h"
#include "instruments/turn_coordinator.h"
#include "instruments/vertical_speed.h"
#include "instruments/vor_indicator.h"

namespace instruments {
namespace {

constinit VerticalSpeedIndicator<kNoZoom> vsi = make_vsi(vsi);
constinit AirspeedIndicator<kNoZoom> asi = make_asi(asi);
// Unlike the other builds, this one uses the renumbered turn coordinator set, shifted from 337 to
// 353. That gives 353, 354, 355 and 357, clear of every fixed number used here.
constinit TurnCoordinator<TurnCoordinatorBuild{.bitmaps = bitmap::kVfrTurnCoordinator,
                                               .zoom = kNoZoom}>
    turn = make_turn_coordinator(turn);
constinit Altimeter<AltimeterBuild{.face_image_flags = gauge::kImageFlag1, .zoom = kNoZoom}>
    altimetro = make_altimeter(altimetro);
constinit DirectionalGyro<kNoZoom> gyro = make_directional_gyro(gyro);
// The default ADF set starts at 304, which is the altimeter face number. Numbered from 320, it
// takes 320, 321, 322, 324 and 325.
constinit AdfIndicator<AdfIndicatorBuild{.bitmaps = bitmap::kVfrAdfIndicator, .zoom = kNoZoom}>
    adf = make_adf_indicator(adf);
// Renumbered from 352 to 336, the VOR set takes 336, 337, 338, 340, 344 and 345.
constinit VorIndicator<VorIndicatorBuild{.bitmaps = bitmap::kVfrVorIndicator, .zoom = kNoZoom}>
    vor12 = make_vor_indicator(vor12);
// The default clock numbers from 336 would meet the VOR set above. The clock is numbered from 288
// here, a range free because this module has no tachometer.
constinit Clock<ClockBuild{.bitmaps = bitmap::kVfrClock, .zoom = kNoZoom}> clock =
    make_clock(clock);
// AutoClose has no mouse list. It acts only through its gauge callback.
constinit AutoClose auto_close = make_auto_close(auto_close);

}  // namespace
}  // namespace instruments

using namespace instruments;

// The headers are listed in a different order from the full build, with the turn coordinator
// before the altimeter, followed by the three navigation gauges and AutoClose.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&vsi.header, &asi.header, &turn.header, &altimetro.header, &gyro.header,
                        &adf.header, &vor12.header, &clock.header, &auto_close.header);
