// All state of the RadioStack module: plain process-wide variables that take
// their initial values when the host loads the module and keep them until it
// unloads it. Every instance of a gauge shows and changes the same state.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"

namespace radio {

// Positions of the knobs, as the icons number their frames.
enum Com1Knob : std::int8_t { kCom1Off = 0, kCom1On = 1, kCom1Test = 2 };
enum Nav1Knob : std::int8_t { kNav1Off = 0, kNav1Voice = 1, kNav1Ident = 2 };
enum TransponderMode : std::int8_t {
  kModeOff = 0,
  kModeStandby = 1,
  kModeOn = 2,
  kModeAlt = 3,
  kModeTest = 4,
};

// A tick-count start mark that is not running.
inline constexpr std::int32_t kTimerIdle = -1;

extern std::int8_t com1_knob;
extern std::int8_t nav1_knob;
extern std::int8_t xpdr_mode;
extern std::int8_t com2_power;         // 0 off, 1 on: the COM 2 displays show text only when on
extern std::int8_t com2_xfer_pressed;  // image of the transfer button
// 1 once a step or a transfer has set the module's copy of the COM 2 standby
// frequency; until then the first step takes the copy from the host.
extern std::int8_t com2_standby_known;
extern gauge::ModuleVar com2_active_var;   // COM 2 in use, read at each transfer
extern gauge::ModuleVar com2_standby_var;  // its value field holds the module's standby copy
extern std::int32_t xpdr_test_start;
extern std::int32_t reply_blink_start;
extern std::int32_t com2_xfer_start;

extern std::int8_t adf_power;   // 0 off, 1 on: the ADF display shows text only when on
extern std::int8_t com_switch;  // RadioComSW lever: 1 up (COM 1), 0 down (COM 2)

}  // namespace radio
