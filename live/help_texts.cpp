/*
 * Looks up a gauge help id in a constant table of forty rows and returns that row's tooltip text,
 * or null for any id the table lacks, 0 among them.
 */
#include "live/help_texts.h"

namespace live {
namespace {

// One row of the table: an id as the gauges give it and a string literal, so a returned pointer
// stays valid for the whole run.
struct HelpText {
  std::uint32_t id;
  const char* text;
};

// Each id appears once, so the first match is the only match; the group headings are for readers,
// and the rows are not sorted.
constexpr HelpText kHelpTexts[] = {
    // Radios
    {0xA701, "COM 1 frequency"},
    {0xA703, "COM 2 frequencies, in use and standby"},
    {0xA709, "ADF frequency"},
    {0xA70A, "Transponder code and mode"},
    {0xA714, "NAV 1 frequency"},
    {0xAB47, "Middle marker lamp"},
    {0xAB48, "Inner marker lamp"},
    {0xAB49, "Outer marker lamp"},
    // Flight and navigation instruments
    {0xAB00, "ADF indicator"},
    {0xAB01, "ADF card knob"},
    {0xAB02, "Airspeed indicator"},
    {0xAB07, "Altimeter"},
    {0xAB08, "Altimeter barometric setting knob"},
    {0xAB16, "Clock"},
    {0xAB34, "Heading indicator"},
    {0xAB35, "Heading indicator knob"},
    {0xAB58, "Tachometer"},
    {0xAB71, "Turn coordinator"},
    {0xAB72, "VOR indicator"},
    {0xAB73, "VOR course selector"},
    {0xAB76, "Vertical speed indicator"},
    // Engine and systems
    {0xA00F, "Carburettor heat"},
    {0xA03D, "Primer"},
    {0xAA1A, "Outside air temperature"},
    {0xAB04, "Alternator switch"},
    {0xAB0F, "Avionics master switch"},
    {0xAB13, "Battery master switch"},
    {0xAB20, "Throttle and mixture"},
    {0xAB2D, "Fuel selector"},
    {0xAB3D, "Beacon light switch"},
    {0xAB3E, "Landing light switch"},
    {0xAB3F, "Panel light dimmer"},
    {0xAB40, "Panel lights"},
    {0xAB45, "Magnetos and starter"},
    {0xAB4D, "GPS or NAV source"},
    {0xAB53, "Pitch trim wheel"},
    {0xAB66, "Suction gauge"},
    {0xAB67, "Electric fuel pump switch"},
    {0xAB77, "Magnetic compass"},
    {0xAB7D, "Flap lever"},
};

}  // namespace

// A linear scan of every row on each call; there is no index to keep in step when rows are added.
const char* help_text(std::uint32_t help_id) {
  for (const HelpText& h : kHelpTexts)
    if (h.id == help_id) return h.text;
  // Callers must check for null before showing the text.
  return nullptr;
}

}  // namespace live
