// Every bitmap of RadioStack: the records name them, the artwork draws them.
#pragma once

#include "frame/bitmap_size.h"

namespace radio::bitmap {

using gauge::BitmapSize;

// radioMain
inline constexpr BitmapSize kRadioPanel{272, 600, 537};
inline constexpr BitmapSize kFrequencyDrumStrip{274, 18, 300};  // COM 1 and NAV 1 digits
inline constexpr BitmapSize kFrequencyDrumWindow{275, 18, 30};
inline constexpr BitmapSize kCom1Knob{277, 114, 67};           // OFF, ON, TEST
inline constexpr BitmapSize kCom2PowerKnob{291, 60, 50};       // OFF, ON
inline constexpr BitmapSize kCom2TransferButton{294, 52, 33};  // up, pressed
inline constexpr BitmapSize kTransponderDrumStrip{305, 18, 240};
inline constexpr BitmapSize kTransponderDrumWindow{306, 18, 24};
inline constexpr BitmapSize kReplyLamp{307, 26, 29};
inline constexpr BitmapSize kTransponderModeKnob{309, 104, 63};  // OFF, SBY, ON, ALT, TEST
inline constexpr BitmapSize kNav1Knob{368, 113, 67};             // OFF, VOICE, IDENT

// RadioAdf
inline constexpr BitmapSize kAdfPanel{321, 500, 111};
inline constexpr BitmapSize kAdfPowerKnob{323, 51, 52};  // OFF, ON

// RadioAudio
inline constexpr BitmapSize kAudioPanel{336, 603, 126};
inline constexpr BitmapSize kMarkerLamps{338, 26, 81};  // blue, amber (M), white (A)
inline constexpr BitmapSize kButtonLamp{342, 16, 24};

// RadioComSW and RadioAdfSW
inline constexpr BitmapSize kSwitchBase{352, 25, 40};
inline constexpr BitmapSize kSwitchLever{354, 25, 40};  // down, up

}  // namespace radio::bitmap
