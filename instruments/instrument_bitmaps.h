// Every bitmap of the instrument modules: the records name them, the artwork
// draws them. An instrument carried by more than one module build has its
// bitmaps in a set that each build numbers from its own first bitmap.
#pragma once

#include <cstdint>

#include "frame/bitmap_size.h"

namespace instruments::bitmap {

using gauge::BitmapSize;

// Vsi
inline constexpr BitmapSize kVsiFace{256, 302, 302};
inline constexpr BitmapSize kVsiNeedle{257, 200, 20};

// Asi
inline constexpr BitmapSize kAsiFace{272, 302, 302};
inline constexpr BitmapSize kAsiNeedle{273, 184, 20};

// Rpm
inline constexpr BitmapSize kRpmFace{288, 302, 302};
inline constexpr BitmapSize kRpmNeedle{289, 163, 38};
inline constexpr BitmapSize kHourDigitStrip{354, 19, 270};  // light on dark
inline constexpr BitmapSize kHourDigitWindow{355, 19, 27};
inline constexpr BitmapSize kTenthsDigitStrip{357, 19, 270};  // dark on light
inline constexpr BitmapSize kTenthsDigitWindow{358, 19, 27};

// Altimetro
inline constexpr BitmapSize kAltimeterFace{304, 307, 311};
inline constexpr BitmapSize kAltimeterPointer10000ft{305, 81, 33};
inline constexpr BitmapSize kAltimeterPointer1000ft{306, 104, 27};  // short wide arrow
inline constexpr BitmapSize kAltimeterPointer100ft{307, 174, 17};   // long thin hand
inline constexpr BitmapSize kBaroCard{309, 261, 262};
inline constexpr BitmapSize kBaroWindow{310, 36, 53};

// Gyro
inline constexpr BitmapSize kGyroFace{384, 300, 332};  // bezel and aircraft symbol
inline constexpr BitmapSize kGyroCard{385, 256, 256};
inline constexpr BitmapSize kGyroCardWindow{386, 270, 270};

// AutoClose
inline constexpr BitmapSize kAutoClose{400, 50, 50};  // black throughout

// warning_stall
inline constexpr BitmapSize kStallWarningFace{320, 38, 36};  // black throughout
inline constexpr BitmapSize kStallWarningLamp{
    .number = 322, .width = 38, .height = 36, .frames = 2};  // dark, lit

// Moves every bitmap of a set by the same amount, so that its face gets the
// number `face`.
template <class Set>
constexpr Set numbered_from(Set set, std::int32_t face) {
  const std::int32_t shift = face - set.face.number;
  set.for_each([shift](BitmapSize& b) { b = b.renumbered(b.number + shift); });
  return set;
}

struct TurnCoordinatorBitmaps {
  BitmapSize face{337, 302, 302};
  BitmapSize ball{338, 27, 37};
  BitmapSize flag_cover{
      .number = 339, .width = 25, .height = 31, .frames = 2};  // the second frame is not carried
  BitmapSize aircraft_symbol{341, 196, 50};
  constexpr void for_each(auto f) {
    f(face);
    f(ball);
    f(flag_cover);
    f(aircraft_symbol);
  }
};

struct AdfIndicatorBitmaps {
  BitmapSize face{304, 302, 302};
  BitmapSize lubber{305, 302, 302};  // black but for the index at the top
  BitmapSize needle{306, 179, 15};
  BitmapSize card{308, 256, 256};
  BitmapSize card_window{309, 269, 265};
  constexpr void for_each(auto f) {
    f(face);
    f(lubber);
    f(needle);
    f(card);
    f(card_window);
  }
};

struct VorIndicatorBitmaps {
  BitmapSize face{352, 302, 302};
  BitmapSize pivot_cap{353, 19, 19};
  BitmapSize needle{354, 154, 7};
  BitmapSize to_from{.number = 356, .width = 31, .height = 28, .frames = 3};  // TO, FROM, OFF
  BitmapSize card{360, 256, 256};
  BitmapSize card_window{361, 265, 265};
  constexpr void for_each(auto f) {
    f(face);
    f(pivot_cap);
    f(needle);
    f(to_from);
    f(card);
    f(card_window);
  }
};

struct ClockBitmaps {
  BitmapSize face{336, 306, 302};
  BitmapSize hour_hand{337, 88, 23};
  BitmapSize minute_hand{338, 116, 23};
  BitmapSize second_hand{339, 155, 15};
  constexpr void for_each(auto f) {
    f(face);
    f(hour_hand);
    f(minute_hand);
    f(second_hand);
  }
};

// FlightInstruments (both builds) and NavInstruments number them as above;
// FlightInstrumentsVfr carries them under numbers of its own.
inline constexpr TurnCoordinatorBitmaps kTurnCoordinator{};
inline constexpr AdfIndicatorBitmaps kAdfIndicator{};
inline constexpr VorIndicatorBitmaps kVorIndicator{};
inline constexpr ClockBitmaps kClock{};

inline constexpr TurnCoordinatorBitmaps kVfrTurnCoordinator = numbered_from(kTurnCoordinator, 353);
inline constexpr AdfIndicatorBitmaps kVfrAdfIndicator = numbered_from(kAdfIndicator, 320);
inline constexpr VorIndicatorBitmaps kVfrVorIndicator = numbered_from(kVorIndicator, 336);
inline constexpr ClockBitmaps kVfrClock = numbered_from(kClock, 288);

}  // namespace instruments::bitmap
