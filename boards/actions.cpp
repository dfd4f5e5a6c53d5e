/*
 * Holds fixed tables of what a board may map to: actions, each a click point in a named module's
 * gauge, and lamps, each a variable with the value that lights it. find_action and find_lamp
 * search those tables by exact name. find_shown_variable looks in the host's variable registry.
 * shown_value formats a variable for a board's display: radio frequencies and squawk codes by
 * their codec, anything else with decimals taken from its pilot step. list_actions prints all
 * three sets for the command line.
 */
#include "boards/actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/sim_vars.h"
#include "host/panel/ini_file.h"

namespace boards {

namespace var = gauge::var;

namespace {

constexpr const char* kRadio = "RadioStack";
constexpr const char* kSystems = "SystemsPanel";
constexpr const char* kEngine = "EngineSwitches";

// The points lie inside the gauges' mouse areas (radio/, engine_systems/).
constexpr Action kActions[] = {
    // The radio stack's knobs: a detent is a click on the knob's up or down half.
    {"com1-whole",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {70, 80},
     {40, 80},
     0,
     "COM 1 frequency, whole megahertz (118 to 135, wrapping)"},
    {"com1-fraction",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {130, 80},
     {100, 80},
     0,
     "COM 1 frequency, 25 kHz channels within the megahertz"},
    {"com1-power",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {220, 50},
     {170, 50},
     0,
     "COM 1 power and volume knob"},
    {"nav1-whole",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {335, 80},
     {305, 80},
     0,
     "NAV 1 frequency, whole megahertz (108 to 117, wrapping)"},
    {"nav1-fraction",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {395, 80},
     {365, 80},
     0,
     "NAV 1 frequency, 50 kHz steps within the megahertz"},
    {"nav1-power",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {510, 60},
     {460, 60},
     0,
     "NAV 1 power knob (VOICE and IDENT)"},
    {"com2-whole",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {260, 280},
     {230, 280},
     0,
     "COM 2 standby frequency, whole megahertz"},
    {"com2-fraction",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {325, 280},
     {295, 280},
     0,
     "COM 2 standby frequency, fraction"},
    {"transponder-mode",
     ActionKind::kTurn,
     kRadio,
     "radioMain",
     {510, 460},
     {470, 460},
     0,
     "transponder mode knob"},
    // Buttons: pressed and released with the board's.
    {"com2-swap",
     ActionKind::kPress,
     kRadio,
     "radioMain",
     {190, 355},
     {},
     0,
     "COM 2 transfer: swaps the active and standby frequencies"},
    {"squawk-digit1",
     ActionKind::kPress,
     kRadio,
     "radioMain",
     {80, 470},
     {},
     0,
     "transponder code, first digit up"},
    {"squawk-digit2",
     ActionKind::kPress,
     kRadio,
     "radioMain",
     {190, 470},
     {},
     0,
     "transponder code, second digit up"},
    {"squawk-digit3",
     ActionKind::kPress,
     kRadio,
     "radioMain",
     {290, 470},
     {},
     0,
     "transponder code, third digit up"},
    {"squawk-digit4",
     ActionKind::kPress,
     kRadio,
     "radioMain",
     {390, 470},
     {},
     0,
     "transponder code, fourth digit up"},
    {"audio-com1",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {162, 34},
     {},
     0,
     "audio panel: listen to COM 1"},
    {"audio-com2",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {205, 34},
     {},
     0,
     "audio panel: listen to COM 2"},
    {"audio-nav1",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {249, 34},
     {},
     0,
     "audio panel: NAV 1 identifier on or off"},
    {"audio-nav2",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {293, 34},
     {},
     0,
     "audio panel: NAV 2 on or off"},
    {"audio-dme",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {338, 33},
     {},
     0,
     "audio panel: DME on or off"},
    {"audio-marker",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {383, 34},
     {},
     0,
     "audio panel: marker beacons on or off"},
    {"audio-adf",
     ActionKind::kPress,
     kRadio,
     "RadioAudio",
     {428, 34},
     {},
     0,
     "audio panel: ADF on or off"},
    {"mic-com1",
     ActionKind::kPress,
     kRadio,
     "RadioComSW",
     {12, 9},
     {},
     0,
     "microphone selector to COM 1"},
    {"mic-com2",
     ActionKind::kPress,
     kRadio,
     "RadioComSW",
     {12, 29},
     {},
     0,
     "microphone selector to COM 2"},
    // Switches: the board's switch is the truth; the panel's toggle is
    // clicked when its variable says otherwise.
    {"battery",
     ActionKind::kSwitch,
     kSystems,
     "Switch",
     {125, 58},
     {},
     var::kMasterBattery,
     "master switch, battery half"},
    {"alternator",
     ActionKind::kSwitch,
     kSystems,
     "Switch",
     {160, 58},
     {},
     var::kMasterAlternator,
     "master switch, alternator half"},
    {"fuel-pump",
     ActionKind::kSwitch,
     kSystems,
     "Switch",
     {234, 58},
     {},
     var::kFuelPumpSwitch,
     "electric fuel pump"},
    {"landing-light",
     ActionKind::kSwitch,
     kSystems,
     "Switch",
     {314, 58},
     {},
     var::kLandingLightSwitch,
     "landing light"},
    {"beacon-light",
     ActionKind::kSwitch,
     kSystems,
     "Switch",
     {392, 58},
     {},
     var::kBeaconLightSwitch,
     "anti-collision beacon"},
    {"avionics",
     ActionKind::kSwitch,
     kEngine,
     "SWavionics",
     {35, 35},
     {},
     var::kAvionicsMaster,
     "avionics master"},
    {"panel-lights",
     ActionKind::kSwitch,
     kEngine,
     "swPanellightVC",
     {35, 35},
     {},
     var::kPanelLights,
     "panel lights"},
};

// A lamp is lit only when its variable equals lit_at exactly, so one marker variable drives three
// lamps: value 2 lights only the middle marker.
constexpr Lamp kLamps[] = {
    {"outer-marker", var::kMarkerBeacon, 1, "outer marker beacon received"},
    {"middle-marker", var::kMarkerBeacon, 2, "middle marker beacon received"},
    {"inner-marker", var::kMarkerBeacon, 3, "inner marker beacon received"},
    {"stall-warning", var::kStallWarning, 1, "stall warning"},
    {"battery", var::kMasterBattery, 1, "battery switch on"},
    {"avionics", var::kAvionicsMaster, 1, "avionics master on"},
};

}  // namespace

std::span<const Action> actions() { return kActions; }
std::span<const Lamp> lamps() { return kLamps; }

// Linear search, case-sensitive, with the first match winning; an unknown name gives nullptr.
const Action* find_action(std::string_view name) {
  for (const Action& a : kActions)
    if (name == a.name) return &a;
  return nullptr;
}

const Lamp* find_lamp(std::string_view name) {
  // Same rules as find_action: exact, case-sensitive, and nullptr when absent.
  for (const Lamp& l : kLamps)
    if (name == l.name) return &l;
  return nullptr;
}

const char* kind_name(ActionKind kind) {
  switch (kind) {
    case ActionKind::kTurn:
      return "encoder";
    case ActionKind::kPress:
      return "button";
    case ActionKind::kSwitch:
      return "switch";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}

const host::Variable* find_shown_variable(std::string_view name) {
  // Surrounding spaces and case are ignored on both sides. Only variables with pilot units can
  // match, and any other gives nullptr.
  const std::string wanted = host::lower_case(host::trim(name));
  for (const host::Variable& v : host::variables())
    if (v.pilot && host::lower_case(v.name) == wanted) return &v;
  return nullptr;
}

std::string shown_value(const host::Simulator& sim, const host::Variable& v) {
  // Every result fits in 32 bytes; snprintf would cut anything longer rather than overrun.
  char text[32];
  switch (v.codec) {
    case host::Codec::kComFrequency:
    case host::Codec::kNavFrequency:
      // Frequencies always show two decimals: 122.5 MHz shows as "122.50".
      std::snprintf(text, sizeof text, "%.2f", host::shown_mhz(sim.get_code(v.token)));
      return text;
    case host::Codec::kSquawk:
      // Codes are zero-padded to four digits: 7 shows as "0007".
      std::snprintf(text, sizeof text, "%04u",
                    static_cast<unsigned>(host::squawk_number(sim.get_code(v.token))));
      return text;
    default:
      break;
  }
  // A variable with no pilot step is treated as having a step of 1, so it shows no decimals.
  const double step = v.pilot ? v.pilot->step : 1;
  // The decimals follow the step. A step of 0.1 gives ceil(1 - 1e-9) = 1, 0.25 gives 1, 0.01 gives
  // 2, and 0.0001 gives 4, clamped to 3. The 1e-9 stops a log10 that rounds just above a whole
  // number from adding a digit.
  const int decimals =
      step >= 1 ? 0 : std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 3);
  const double value = host::pilot_value(sim, v);
  // A value the display cannot hold (NaN, or wider than it) shows dashes.
  if (!std::isfinite(value) || std::fabs(value) >= 1e7) return "--------";
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void list_actions(std::ostream& out) {
  char line[200];
  out << "Actions ([inputs] INPUT = ACTION): each is the panel's own control, clicked.\n";
  for (const Action& a : kActions) {
    // Names are padded to 17 columns and kinds to 8, so the columns line up. A line longer than
    // the 200-byte buffer is cut short.
    std::snprintf(line, sizeof line, "  %-17s %-8s %s!%s: %s\n", a.name, kind_name(a.kind),
                  a.module, a.gauge, a.meaning);
    out << line;
  }
  out << "Lamps ([outputs] LAMP = NAME):\n";
  for (const Lamp& l : kLamps) {
    std::snprintf(line, sizeof line, "  %-17s %s\n", l.name, l.meaning);
    out << line;
  }
  out << "Shown values ([outputs] display = NAME), in the pilot's units:\n";
  for (const host::Variable& v : host::variables())
    if (v.pilot)
      out << "  " << v.name << (*v.pilot->unit ? " (" : "") << v.pilot->unit
          << (*v.pilot->unit ? ")" : "") << "\n";
  // Brightness comes from the panel's lighting rather than the registry, so it is listed by hand;
  // the four levels are in the order of the map's brightness array.
  out << "  brightness = DAY DUSK NIGHT NIGHT_LIT: display levels 0..15 by the light\n";
}

}  // namespace boards
