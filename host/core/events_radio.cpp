// What the radio gauges' events do to the simulator variables.
#include <cstdint>

#include "frame/frequency_code.h"
#include "frame/sim_events.h"
#include "frame/sim_units.h"
#include "frame/sim_vars.h"
#include "host/core/simulator.h"

namespace host {
namespace {

namespace ev = gauge::event;
namespace var = gauge::var;
namespace units = gauge::units;

using CodeStep = gauge::Code (*)(gauge::Code);

// A COM or NAV frequency step, with the band wrap of the frequency code.
EventEffect code_step(std::uint32_t token, CodeStep step) {
  // Reads the current code, passes it through the step function (which owns the band wrap), and
  // writes the result back; token and step are captured by value.
  return [=](Simulator& sim, std::uint32_t) { sim.set_code(token, step(sim.get_code(token))); };
}

// One digit of a packed code (1 the leftmost, 4 the rightmost) up by one,
// from `highest` back to 0, without carry into the next digit. A digit above
// `highest`, outside the layout, also goes to 0.
EventEffect digit_up(std::uint32_t token, int digit, std::uint32_t highest) {
  // Digit 1 is the leftmost, digit 4 the rightmost; code_digit_shift turns that into the digit's
  // bit shift, computed once when the effect is made.
  const int shift = gauge::code_digit_shift(digit);
  return [=](Simulator& sim, std::uint32_t) {
    // Only the low 16 bits, four digits of four bits each, are kept, so any higher bits are
    // cleared by the write below.
    const std::uint32_t code = sim.get_code(token) & 0xFFFFu;
    const std::uint32_t digit = (code >> shift) & 0xFu;
    // With highest 7, a digit of 6 becomes 7, and 7 becomes 0, as do 8 through 15.
    const std::uint32_t next = digit >= highest ? 0 : digit + 1;
    // Clears the digit's four bits and puts in the new digit; the other digits keep their values,
    // so a wrap never carries.
    sim.set_code(token, (code & ~(0xFu << shift)) | (next << shift));
  };
}

// ADF frequency digits run 0 to 9.
constexpr std::uint32_t kHighestDecimalDigit = 9;
// Transponder codes are octal: each of the four digits runs 0 to 7.
constexpr std::uint32_t kHighestSquawkDigit = 7;

}  // namespace

void add_radio_event_effects(Simulator& sim) {
  // The COM1 and NAV1 knobs step only the active frequency.
  sim.on_event(ev::kCom1WholeDown, code_step(var::kCom1Active, gauge::com_whole_dec));
  sim.on_event(ev::kCom1WholeUp, code_step(var::kCom1Active, gauge::com_whole_inc));
  sim.on_event(ev::kCom1FractDown, code_step(var::kCom1Active, gauge::com_fract_dec));
  sim.on_event(ev::kCom1FractUp, code_step(var::kCom1Active, gauge::com_fract_inc));
  sim.on_event(ev::kNav1WholeDown, code_step(var::kNav1Active, gauge::nav_whole_dec));
  sim.on_event(ev::kNav1WholeUp, code_step(var::kNav1Active, gauge::nav_whole_inc));
  sim.on_event(ev::kNav1FractDown, code_step(var::kNav1Active, gauge::nav_fract_dec));
  sim.on_event(ev::kNav1FractUp, code_step(var::kNav1Active, gauge::nav_fract_inc));

  // Each transponder knob turns one octal digit on its own, from 7 back to 0.
  sim.on_event(ev::kTransponderDigit1Up, digit_up(var::kTransponderCode, 1, kHighestSquawkDigit));
  sim.on_event(ev::kTransponderDigit2Up, digit_up(var::kTransponderCode, 2, kHighestSquawkDigit));
  sim.on_event(ev::kTransponderDigit3Up, digit_up(var::kTransponderCode, 3, kHighestSquawkDigit));
  sim.on_event(ev::kTransponderDigit4Up, digit_up(var::kTransponderCode, 4, kHighestSquawkDigit));

  // The hundreds, tens and units digits live in the low frequency variable, and the tenths digit
  // in the high one.
  sim.on_event(ev::kAdfHundredsUp,
               digit_up(var::kAdfFrequencyLow, units::kAdfHundredsDigit, kHighestDecimalDigit));
  sim.on_event(ev::kAdfTensUp,
               digit_up(var::kAdfFrequencyLow, units::kAdfTensDigit, kHighestDecimalDigit));
  sim.on_event(ev::kAdfUnitsUp,
               digit_up(var::kAdfFrequencyLow, units::kAdfUnitsDigit, kHighestDecimalDigit));
  sim.on_event(ev::kAdfTenths,
               digit_up(var::kAdfFrequencyHigh, units::kAdfTenthsDigit, kHighestDecimalDigit));

  // Selecting one COM audio source always deselects the other, so at most one of the two is 1
  // after either event.
  sim.on_event(ev::kAudioSelectCom1, [](Simulator& s, std::uint32_t) {
    s.set(var::kAudioCom1, 1);
    s.set(var::kAudioCom2, 0);
  });
  sim.on_event(ev::kAudioSelectCom2, [](Simulator& s, std::uint32_t) {
    s.set(var::kAudioCom1, 0);
    s.set(var::kAudioCom2, 1);
  });
  sim.on_event(ev::kNav1AudioToggle, toggle_effect(var::kAudioNav1));
  sim.on_event(ev::kNav2AudioToggle, toggle_effect(var::kAudioNav2));
  sim.on_event(ev::kDmeAudioToggle, toggle_effect(var::kAudioDme));
  sim.on_event(ev::kAdfAudioToggle, toggle_effect(var::kAudioAdf));
  sim.on_event(ev::kMarkerAudioToggle, toggle_effect(var::kAudioMarker));

  // The event's value is taken as the new standby code, as it stands.
  sim.on_event(ev::kCom2StandbySet,
               [](Simulator& s, std::uint32_t code) { s.set_code(var::kCom2Standby, code); });
  // The active code is saved first so that overwriting it with the standby code does not lose it.
  sim.on_event(ev::kCom2Swap, [](Simulator& s, std::uint32_t) {
    const std::uint32_t in_use = s.get_code(var::kCom2Active);
    s.set_code(var::kCom2Active, s.get_code(var::kCom2Standby));
    s.set_code(var::kCom2Standby, in_use);
  });
}

}  // namespace host
