// Every bitmap of EngineSwitches and SystemsPanel: the records name them, the
// artwork draws them. Black ones are drawn as transparent by the host.
#pragma once

#include "frame/bitmap_size.h"

namespace engine_systems::bitmap {

using gauge::BitmapSize;

namespace engine_switches {

// EngineLeft and EngineRight
inline constexpr BitmapSize kEngineLeftFace{260, 800, 109};
inline constexpr BitmapSize kStripCover{261, 800, 109};
inline constexpr BitmapSize kStripNeedle{262, 72, 10};
inline constexpr BitmapSize kEngineRightFace{263, 800, 109};

// Compass
inline constexpr BitmapSize kCompassBackground{272, 118, 124};  // black
inline constexpr BitmapSize kCompassCard{273, 651, 30};
inline constexpr BitmapSize kCompassCardWindow{274, 75, 30};

// Carbheat
inline constexpr BitmapSize kCarbHeatBackground{304, 49, 212};  // black
inline constexpr BitmapSize kCarbHeatLever{
    .number = 306, .width = 49, .height = 212, .frames = 2};  // off, on

// OAT and Ammeter
inline constexpr BitmapSize kOutsideAirFace{309, 302, 302};
inline constexpr BitmapSize kOutsideAirNeedle{310, 138, 21};
inline constexpr BitmapSize kAmmeterFace{336, 302, 302};
inline constexpr BitmapSize kAmmeterNeedle{337, 140, 10};

// Primer
inline constexpr BitmapSize kPrimerBackground{342, 200, 204};  // black
inline constexpr BitmapSize kPrimerKnob{
    .number = 343, .width = 200, .height = 204, .frames = 2};  // pushed in, pulled out

// The window toggles; Toggle65 shows a power button
inline constexpr BitmapSize kWindowToggle{352, 50, 50};  // black
inline constexpr BitmapSize kPowerButton{354, 19, 19};

// swAvionics: the lever down and up, stored at different depths
inline constexpr BitmapSize kAvionicsBackground{356, 75, 73, 24};  // black
inline constexpr BitmapSize kAvionicsLeverDown{358, 75, 73};
inline constexpr BitmapSize kAvionicsLeverUp{359, 75, 73, 24};

// Key switch
inline constexpr BitmapSize kKeySwitchBackground{384, 200, 199};  // black
inline constexpr BitmapSize kKeySwitch{
    .number = 386, .width = 200, .height = 199, .frames = 5};  // OFF, R, L, BOTH, START

// GpsNav: N and G, stored at different depths; N is also the background
inline constexpr BitmapSize kGpsNavButtonN{404, 20, 19};
inline constexpr BitmapSize kGpsNavButtonG{405, 20, 19, 24};

// swPanellightVC
inline constexpr BitmapSize kPanelLightSpot{407, 75, 73, 24};  // black

}  // namespace engine_switches

namespace systems_panel {

// Switch row
inline constexpr BitmapSize kSwitchRow{276, 600, 117};
inline constexpr BitmapSize kBeaconSwitch{
    .number = 278, .width = 77, .height = 117, .frames = 2};  // off, on
inline constexpr BitmapSize kLandingLightSwitch{
    .number = 280, .width = 79, .height = 117, .frames = 2};  // off, on
inline constexpr BitmapSize kMasterSwitch{
    .number = 290, .width = 72, .height = 117, .frames = 4};  // off, B, A-T, both
inline constexpr BitmapSize kFuelPumpSwitch{
    .number = 294, .width = 75, .height = 117, .frames = 2};  // off, on
inline constexpr BitmapSize kLightThumbwheel{
    .number = 296, .width = 61, .height = 117, .frames = 2};  // two phases

// Carbheat with its placard
inline constexpr BitmapSize kCarbHeatPlacard{304, 200, 382};
inline constexpr BitmapSize kCarbHeatLever{
    .number = 306, .width = 200, .height = 382, .frames = 2};  // off, on

// Fuel selector
inline constexpr BitmapSize kFuelSelectorPlacard{320, 343, 344};
inline constexpr BitmapSize kFuelSelectorHandle{
    .number = 322, .width = 343, .height = 344, .frames = 3};  // off, left tank, right tank

// Suction
inline constexpr BitmapSize kSuctionFace{339, 302, 290};
inline constexpr BitmapSize kSuctionNeedle{340, 110, 29};

}  // namespace systems_panel

}  // namespace engine_systems::bitmap
