// Module FlightInstruments, build without tachometer: five flight
// instruments without zoom areas, shipped under the same file name.
#include "frame/module.h"
#include "instruments/airspeed.h"
#include "instruments/altimeter.h"
#include "instruments/directional_gyro.h"
#include "instruments/turn_coordinator.h"
#include "instruments/vertical_speed.h"

namespace instruments {
namespace {

constinit VerticalSpeedIndicator<kNoZoom> vsi = make_vsi(vsi);
constinit AirspeedIndicator<kNoZoom> asi = make_asi(asi);
constinit Altimeter<AltimeterBuild{.face_image_flags = gauge::kImageFlag1, .zoom = kNoZoom}>
    altimetro = make_altimeter(altimetro);
constinit TurnCoordinator<TurnCoordinatorBuild{.bitmaps = bitmap::kTurnCoordinator,
                                               .zoom = kNoZoom}>
    turn = make_turn_coordinator(turn);
constinit DirectionalGyro<kNoZoom> gyro = make_directional_gyro(gyro);

}  // namespace
}  // namespace instruments

using namespace instruments;

GAUGE_EXPORT constinit gauge::LinkageTable Linkage =
    gauge::make_linkage(&vsi.header, &asi.header, &altimetro.header, &turn.header, &gyro.header);
