// The simulator's variables as the bench knows them: for every token the
// gauges read, what it is, the unit it is held in, how its value is coded
// and the range it keeps; for those a pilot sets from the live panel, the
// pilot's unit and how it converts. Everything outside the gauges that reads
// or writes variables (pilot controls, presets, the demo flight, the
// FlightGear link, the events' effects) takes its units and codes from here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "frame/sim_units.h"
#include "host/core/simulator.h"

namespace host {

// The units variables are held in, shared with the gauges.
namespace units = gauge::units;

// How a variable's value is coded in the store.
enum class Codec {
  kNumber,        // a float; a pilot's value is held as value * scale + offset
  kInteger,       // a whole number (a position, a flag) in the low four bytes
  kComFrequency,  // packed-decimal megahertz, the leading 1 implied: 122.50 is 0x2250
  kNavFrequency,  // the same, in the NAV band
  kSquawk,        // four packed-decimal digits, each 0 to 7
  kAdfFrequency,  // hundreds, tens and units of kilohertz, packed; the rest in kAdfHigh
  kAdfHigh,       // the ADF's thousands digit (from bit 8) and tenths digit (bits 0-3)
};

// How a pilot reads and sets a variable.
struct PilotUnit {
  const char* unit = "";
  double min = 0, max = 0, step = 1;  // pilot units
  double scale = 1, offset = 0;       // kNumber only: held = pilot * scale + offset
};

struct Variable {
  std::uint32_t token = 0;
  const char* name = "";
  const char* unit = "";  // the unit it is held in
  Codec codec = Codec::kNumber;
  double min = 0, max = 0;  // the held values the bench's own effects keep it within
  std::optional<PilotUnit> pilot = std::nullopt;  // for the variables a pilot sets
};

// Every variable, by ascending token.
std::span<const Variable> variables();
// Null for a token the gauges do not read.
const Variable* variable(std::uint32_t token);

// Whether a pilot's value of `v` depends on the variable `token` (the ADF's
// frequency is held in two).
bool pilot_reads(const Variable& v, std::uint32_t token);

// A pilot's value of a variable that has a pilot unit, from the store.
double pilot_value(const Simulator& sim, const Variable& v);
// Puts a pilot's value into the store. An error (out of range, a squawk
// digit above 7) leaves the store as it was.
std::optional<std::string> set_pilot_value(Simulator& sim, const Variable& v, double pilot);

// Packed-decimal codes: decimal digits four bits each, the lowest digit
// lowest. Unpacking reads a digit above 9 as 9.
std::uint32_t packed_decimal(long long n, int digits);
long long unpacked_decimal(std::uint32_t code, int digits);

// COM and NAV frequency codes. A 25 kHz channel shows two decimals, so the
// display reads 122.525 MHz as 122.52.
std::uint32_t frequency_code_nearest(double mhz);  // 122.50 MHz: 0x2250
std::uint32_t channel_code(double mhz);            // 122.525 MHz: 0x2252
double shown_mhz(std::uint32_t code);              // 0x2252: 122.52 MHz
double channel_mhz(std::uint32_t code);            // 0x2252: 122.525 MHz

// The transponder's code as the number a pilot reads (0x7700: 7700).
std::uint32_t squawk_code(double number);  // held within 0 to 7777
double squawk_number(std::uint32_t code);

// An ADF frequency in tenths of a kilohertz (0 to 99999) as its two codes.
struct AdfCodes {
  std::uint32_t low = 0, high = 0;
};
AdfCodes adf_codes(long long tenths_khz);
AdfCodes adf_codes_of_khz(double khz);  // the tenth the display shows: 1350.5 kHz
double adf_khz(AdfCodes codes);

// A codec's name, as the live page knows it.
const char* codec_name(Codec codec);

}  // namespace host
