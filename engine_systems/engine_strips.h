// The engine strips of EngineSwitches: oil on the left, fuel on the right.
#pragma once

#include "engine_systems/needle_gauges.h"

namespace engine_systems {

extern EngineStrip<2> engine_left;   // oil temperature, oil pressure
extern EngineStrip<3> engine_right;  // left main fuel, fuel pressure, right main fuel

// Shared by every element of both strips.
inline constexpr gauge::FailureRecord kStripFailures[] = {
    {.key = 20, .action = 2}, {.key = 10, .action = 1}, {}};

}  // namespace engine_systems
