// Every bitmap of RadioStack: the records name them, the artwork draws them.
#pragma once

#include "frame/bitmap_size.h"

namespace radio::bitmap {

using gauge::BitmapSize;

// radioMain
inline constexpr BitmapSize kRadioPanel{272, 600, 537};
inline constexpr BitmapSize kFrequencyDrumStrip{274, 18, 300};  // COM 1 and NAV 1 digits
inline constexpr BitmapSize kFrequencyDrumWindow{275, 18, 30};
inline constexpr BitmapSize kCom1Knob{
    .number = 277, .width = 114, .height = 67, .frames = 3};  // OFF, ON, TEST
inline constexpr BitmapSize kCom2PowerKnob{
    .number = 291, .width = 60, .height = 50, .frames = 2};  // OFF, ON
inline constexpr BitmapSize kCom2TransferButton{
    .number = 294, .width = 52, .height = 33, .frames = 2};  // up, pressed
inline constexpr BitmapSize kTransponderDrumStrip{305, 18, 240};
inline constexpr BitmapSize kTransponderDrumWindow{306, 18, 24};
inline constexpr BitmapSize kReplyLamp{307, 26, 29};
inline constexpr BitmapSize kTransponderModeKnob{
    .number = 309, .width = 104, .height = 63, .frames = 5};  // OFF, SBY, ON, ALT, TEST
inline constexpr BitmapSize kNav1Knob{
    .number = 368, .width = 113, .height = 67, .frames = 3};  // OFF, VOICE, IDENT

// RadioAdf
inline constexpr BitmapSize kAdfPanel{321, 500, 111};
inline constexpr BitmapSize kAdfPowerKnob{
    .number = 323, .width = 51, .height = 52, .frames = 2};  // OFF, ON

// RadioAudio
inline constexpr BitmapSize kAudioPanel{336, 603, 126};
inline constexpr BitmapSize kMarkerLamps{
    .number = 338, .width = 26, .height = 81, .frames = 3};  // blue, amber (M), white (A)
inline constexpr BitmapSize kButtonLamp{342, 16, 24};

// RadioComSW and RadioAdfSW
inline constexpr BitmapSize kSwitchBase{352, 25, 40};
inline constexpr BitmapSize kSwitchLever{
    .number = 354, .width = 25, .height = 40, .frames = 2};  // down, up

}  // namespace radio::bitmap
