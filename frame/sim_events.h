// Simulator event ids, named by the role the gauges give them.
#pragma once

#include <cstdint>

namespace gauge::event {

// Every id in this file lies between 0x10000 and 0x103FF, the span the FlightGear fuzz target
// sweeps when it gathers the events FlightGear takes. An id added outside that span is never tried
// there. The ids also run in strictly ascending order, so no two names share one.
inline constexpr std::uint32_t kCarbHeatToggle = 0x10023;
inline constexpr std::uint32_t kThrottleIncrease = 0x1003E;
inline constexpr std::uint32_t kThrottleDecrease = 0x10042;
inline constexpr std::uint32_t kPitchTrimUpperHalf = 0x10047;
inline constexpr std::uint32_t kPitchTrimLowerHalf = 0x1004F;
// Each step pair here sits on adjacent ids, with the lower direction first. Code that walks a pair
// by id order relies on that.
inline constexpr std::uint32_t kMagnetoTowardsOff = 0x10062;
inline constexpr std::uint32_t kMagnetoTowardsStart = 0x10063;
inline constexpr std::uint32_t kCom1WholeDown = 0x10064;
inline constexpr std::uint32_t kCom1WholeUp = 0x10065;
inline constexpr std::uint32_t kCom1FractDown = 0x10066;
inline constexpr std::uint32_t kCom1FractUp = 0x10067;
inline constexpr std::uint32_t kNav1WholeDown = 0x10068;
inline constexpr std::uint32_t kNav1WholeUp = 0x10069;
inline constexpr std::uint32_t kNav1FractDown = 0x1006A;
inline constexpr std::uint32_t kNav1FractUp = 0x1006B;
// These step the hundreds, tens and units digits, which sim_units places in digits 2 to 4 of the
// low ADF code. No event here steps the thousands digit of the high code. Tenths have their own
// event, kAdfTenths.
inline constexpr std::uint32_t kAdfHundredsUp = 0x10070;
inline constexpr std::uint32_t kAdfTensUp = 0x10071;
inline constexpr std::uint32_t kAdfUnitsUp = 0x10072;
// The transponder has only upward steps, one per digit, digit 1 first.
inline constexpr std::uint32_t kTransponderDigit1Up = 0x10073;
inline constexpr std::uint32_t kTransponderDigit2Up = 0x10074;
inline constexpr std::uint32_t kTransponderDigit3Up = 0x10075;
inline constexpr std::uint32_t kTransponderDigit4Up = 0x10076;
inline constexpr std::uint32_t kClockKnobLeft = 0x10079;
inline constexpr std::uint32_t kClockKnobRight = 0x1007A;
inline constexpr std::uint32_t kVorCourseDecrease = 0x1007E;
inline constexpr std::uint32_t kVorCourseIncrease = 0x1007F;
inline constexpr std::uint32_t kPanelLightsToggle = 0x100D6;
inline constexpr std::uint32_t kLandingLightToggle = 0x100D7;
inline constexpr std::uint32_t kFlapsUpperHalf = 0x100DE;
inline constexpr std::uint32_t kFlapsLowerHalf = 0x100DF;
inline constexpr std::uint32_t kMixtureIncrease = 0x100EF;
inline constexpr std::uint32_t kMixtureDecrease = 0x100F1;
inline constexpr std::uint32_t kNav1AudioToggle = 0x10132;
inline constexpr std::uint32_t kNav2AudioToggle = 0x10133;
inline constexpr std::uint32_t kDmeAudioToggle = 0x10134;
inline constexpr std::uint32_t kAdfAudioToggle = 0x10136;
inline constexpr std::uint32_t kGyroHeadingIncrease = 0x10155;
inline constexpr std::uint32_t kGyroHeadingDecrease = 0x10156;
inline constexpr std::uint32_t kAdfCardIncrease = 0x10159;
inline constexpr std::uint32_t kAdfCardDecrease = 0x1015A;
inline constexpr std::uint32_t kBaroIncrease = 0x1015B;
inline constexpr std::uint32_t kBaroDecrease = 0x1015C;
// There are events for off, left and right, but none for both tanks. As sim_units says, that
// selector position is reached only from outside the panel.
inline constexpr std::uint32_t kFuelSelectorOff = 0x101A3;
inline constexpr std::uint32_t kFuelSelectorLeft = 0x101A5;
inline constexpr std::uint32_t kFuelSelectorRight = 0x101A6;
inline constexpr std::uint32_t kFuelPumpToggle = 0x102BD;
inline constexpr std::uint32_t kPrimeEngine = 0x102BE;
inline constexpr std::uint32_t kBeaconLightToggle = 0x102BF;
inline constexpr std::uint32_t kBatteryMasterToggle = 0x102C1;
inline constexpr std::uint32_t kAlternatorToggle = 0x102C2;
inline constexpr std::uint32_t kAvionicsMaster = 0x102F5;  // toggle from a click, set from code
inline constexpr std::uint32_t kGpsNavToggle = 0x10347;
inline constexpr std::uint32_t kLightThumbwheelToggle = 0x1034B;
inline constexpr std::uint32_t kCom2StandbySet = 0x1038B;
inline constexpr std::uint32_t kCom2Swap = 0x1038C;
inline constexpr std::uint32_t kAdfTenths = 0x10395;
inline constexpr std::uint32_t kAudioSelectCom1 = 0x1039F;
inline constexpr std::uint32_t kAudioSelectCom2 = 0x103A0;
inline constexpr std::uint32_t kMarkerAudioToggle = 0x103AD;

}  // namespace gauge::event
