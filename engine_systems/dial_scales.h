// Needle scales of the engine and system indicators (see frame/dial_scale.h):
// the gauges' tables and the dial artwork both read them. The strips' needles
// pivot on row 94 under a cover and every scale point lies on row 24.
#pragma once

#include "frame/dial_scale.h"

namespace engine_systems::dial {

inline constexpr gauge::DialScale<3> kOilTemperatureF{
    242, 94, {{{219, 24, 75}, {248, 24, 180}, {298, 24, 260}}}};
inline constexpr gauge::DialScale<3> kOilPressurePsi{
    554, 94, {{{502, 24, 25}, {555, 24, 60}, {608, 24, 90}}}};
inline constexpr gauge::DialScale<4> kLeftMainGal{
    85, 94, {{{33, 24, 0}, {79, 24, 10}, {115, 24, 20}, {138, 24, 25}}}};
inline constexpr gauge::DialScale<4> kFuelPressure{
    398, 94, {{{342, 24, 0}, {397, 24, 5}, {430, 24, 8}, {450, 24, 10}}}};
inline constexpr gauge::DialScale<4> kRightMainGal{
    710, 94, {{{655, 24, 0}, {698, 24, 10}, {735, 24, 20}, {761, 24, 25}}}};
inline constexpr gauge::DialScale<5> kOutsideAirF{
    150, 150, {{{92, 237, -60}, {52, 118, 0}, {156, 50, 60}, {250, 132, 120}, {229, 216, 160}}}};
inline constexpr gauge::DialScale<4> kAmmeterAmps{
    151, 220, {{{63, 105, 0}, {120, 80, 20}, {183, 80, 40}, {241, 106, 60}}}};
// No point for the dial's 4 mark.
inline constexpr gauge::DialScale<3> kSuctionInHg{
    147, 128, {{{67, 132, 2}, {190, 60, 6}, {226, 133, 8}}}};

}  // namespace engine_systems::dial
