// Module FlightInstruments, full build: six flight instruments, each with a
// click-to-zoom area on its face.
#include "frame/module.h"
#include "instruments/airspeed.h"
#include "instruments/altimeter.h"
#include "instruments/directional_gyro.h"
#include "instruments/tachometer.h"
#include "instruments/turn_coordinator.h"
#include "instruments/vertical_speed.h"

namespace instruments {
namespace {

// Each gauge is initialised from its own address, so its records can point into it. Each
// instrument gets a zoom window number of its own.
constinit VerticalSpeedIndicator<zoom_window(1007)> vsi = make_vsi(vsi);
constinit AirspeedIndicator<zoom_window(1001)> asi = make_asi(asi);
constinit Tachometer<zoom_window(1009)> rpm = make_tachometer(rpm);
// kImageFlag81 on the face appears only in this build. The other two modules give kImageFlag1.
constinit Altimeter<AltimeterBuild{.face_image_flags = gauge::kImageFlag81,
                                   .zoom = zoom_window(1003)}>
    altimetro = make_altimeter(altimetro);
constinit TurnCoordinator<TurnCoordinatorBuild{.bitmaps = bitmap::kTurnCoordinator,
                                               .zoom = zoom_window(1005)}>
    turn = make_turn_coordinator(turn);
constinit DirectionalGyro<zoom_window(1006)> gyro = make_directional_gyro(gyro);

}  // namespace
}  // namespace instruments

using namespace instruments;

// The exported table lists the six gauge headers. Each header's root and mouse list lead on to the
// rest of its records.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage = gauge::make_linkage(
    &vsi.header, &asi.header, &rpm.header, &altimetro.header, &turn.header, &gyro.header);
