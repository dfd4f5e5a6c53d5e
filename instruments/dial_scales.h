// Needle scales of the flight and navigation instruments (see
// frame/dial_scale.h): the gauges' tables and the dial artwork both read them.
#pragma once

#include "frame/dial_scale.h"
#include "frame/sim_units.h"

namespace instruments::dial {

namespace units = gauge::units;

// 0 at nine o'clock, climb clockwise over the top; the ends meet at three o'clock.
inline constexpr gauge::DialScale<9> kVerticalSpeedFpm{155,
                                                       151,
                                                       {{{296, 168, -2000},
                                                         {244, 263, -1500},
                                                         {125, 294, -1000},
                                                         {30, 234, -500},
                                                         {18, 150, 0},
                                                         {28, 65, 500},
                                                         {122, 4, 1000},
                                                         {242, 35, 1500},
                                                         {295, 131, 2000}}}};

// 0 at the top, clockwise through 343 degrees to 160 on the inner knots scale.
inline constexpr gauge::DialScale<8> kAirspeedKnots{151,
                                                    151,
                                                    {{{152, 60, 0},
                                                      {200, 71, 40},
                                                      {236, 113, 60},
                                                      {234, 186, 80},
                                                      {173, 237, 100},
                                                      {86, 210, 120},
                                                      {65, 120, 140},
                                                      {124, 60, 160}}}};

// 300 at the lower left, clockwise through 265 degrees to 3 500.
inline constexpr gauge::DialScale<8> kEngineRpm{151,
                                                154,
                                                {{{49, 258, 300},
                                                  {24, 226, 500},
                                                  {7, 120, 1000},
                                                  {67, 31, 1500},
                                                  {171, 7, 2000},
                                                  {264, 58, 2500},
                                                  {297, 154, 3000},
                                                  {261, 246, 3500}}}};

// All three altimeter pointers: 0 near the top and 999 one pixel to its
// left, one turn per 1 000 units.
inline constexpr gauge::DialScale<2> kAltimeterPointer{149, 150, {{{156, 41, 0}, {155, 41, 999}}}};

// The aircraft symbol level at 0; a standard-rate turn either way on the
// two-minute-turn marks.
inline constexpr gauge::DialScale<5> kTurnRate{151,
                                               147,
                                               {{{205, 76, -900},
                                                 {237, 110, -units::kStandardRateTurn},
                                                 {250, 147, 0},
                                                 {240, 178, units::kStandardRateTurn},
                                                 {213, 220, 900}}}};

// The course deviation needle hangs from near the top of the dial; listed
// from +1 down to -1.
inline constexpr gauge::DialScale<3> kCourseDeviation{
    149, 50, {{{232, 190, 1}, {147, 200, 0}, {57, 190, -1}}}};

// Clock hands: 30 degrees per hour, 6 per minute or second.
inline constexpr gauge::DialScale<2> kClockHour{
    154, 148, {{{157, 35, 0}, {101, 51, units::kClockHours - 1}}}};
inline constexpr gauge::DialScale<2> kClockSixty{
    154, 148, {{{157, 35, 0}, {145, 37, units::kMinutesPerHour - 1}}}};

}  // namespace instruments::dial
