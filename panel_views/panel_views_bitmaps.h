// Every bitmap of PanelViews and PanelLeft: the records name them, the
// artwork draws them.
#pragma once

#include "frame/bitmap_size.h"

namespace panel_views::bitmap {

using gauge::BitmapSize;

// module PanelViews
namespace views {

// PanelC, the floor console
inline constexpr BitmapSize kConsole{256, 500, 659};
inline constexpr BitmapSize kFlapLever{
    .number = 288, .width = 88, .height = 360, .frames = 4};  // lowest to highest
inline constexpr BitmapSize kTrimWheel{
    .number = 320, .width = 30, .height = 190, .frames = 6};  // six phases of its ridges
inline constexpr BitmapSize kTrimMarker{401, 10, 6};

// Controls, the throttle and mixture
inline constexpr BitmapSize kControlsBackground{272, 429, 485};  // black throughout
inline constexpr BitmapSize kThrottleKnob{273, 287, 243};
inline constexpr BitmapSize kMixtureKnob{274, 163, 178};

// PanelT, the overhead panel with its lit lenses
inline constexpr BitmapSize kOverhead{336, 512, 489};
inline constexpr BitmapSize kWhiteLensLit{338, 193, 161};
inline constexpr BitmapSize kRedLensLit{340, 134, 102};

}  // namespace views

// module PanelLeft
namespace left {

// PanelL, the side wall with the fuel selector
inline constexpr BitmapSize kSideWall{256, 500, 500};
inline constexpr BitmapSize kFuelSelectorHandle{
    .number = 322, .width = 353, .height = 286, .frames = 3};  // off, left tank, right tank

}  // namespace left

}  // namespace panel_views::bitmap
