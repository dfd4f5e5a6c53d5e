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

constexpr TurnCoordinatorBitmaps kVfrTurnCoordinator{
    .face = 353, .flag_cover = 355, .ball = 354, .aircraft_symbol = 357};
constexpr AdfIndicatorBitmaps kVfrAdf{.face = 320, .lubber = 321, .needle = 322, .card = 324};
constexpr VorIndicatorBitmaps kVfrVor{
    .face = 336, .pivot_cap = 337, .needle = 338, .to_from = 340, .card = 344};
constexpr ClockBitmaps kVfrClock{
    .face = 288, .hour_hand = 289, .minute_hand = 290, .second_hand = 291};

constinit VerticalSpeedIndicator<kNoZoom> vsi = make_vsi(vsi);
constinit AirspeedIndicator<kNoZoom> asi = make_asi(asi);
constinit TurnCoordinator<TurnCoordinatorBuild{.bitmaps = kVfrTurnCoordinator, .zoom = kNoZoom}>
    turn = make_turn_coordinator(turn);
constinit Altimeter<AltimeterBuild{.face_image_flags = gauge::kImageFlag1, .zoom = kNoZoom}>
    altimetro = make_altimeter(altimetro);
constinit DirectionalGyro<kNoZoom> gyro = make_directional_gyro(gyro);
constinit AdfIndicator<AdfIndicatorBuild{.bitmaps = kVfrAdf, .zoom = kNoZoom}> adf =
    make_adf_indicator(adf);
constinit VorIndicator<VorIndicatorBuild{.bitmaps = kVfrVor, .zoom = kNoZoom}> vor12 =
    make_vor_indicator(vor12);
constinit Clock<ClockBuild{.bitmaps = kVfrClock, .zoom = kNoZoom}> clock = make_clock(clock);
constinit AutoClose auto_close = make_auto_close(auto_close);

}  // namespace
}  // namespace instruments

using namespace instruments;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&vsi.header, &asi.header, &turn.header, &altimetro.header, &gyro.header,
                        &adf.header, &vor12.header, &clock.header, &auto_close.header);
