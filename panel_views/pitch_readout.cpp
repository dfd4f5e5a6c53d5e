#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "frame/module_var.h"
#include "panel_views/console_controls.h"

namespace panel_views {
namespace {

constexpr double kDegreesPerRadian = 57.29564553093965;  // 180 / 3.1416

// Shown when the one-decimal degrees do not fit the readout's characters, and
// for a trim reading that is not a number.
constexpr char kOutOfRange[] = "PICH:---.-";

// Only degrees inside this range are formatted; the text is then at most 14
// characters, and whether it fits the readout is decided on the formatted text.
constexpr double kFormattedLimitDeg = 1e6;

std::uint8_t readout_shown = 0;

}  // namespace

double GAUGE_CALL pitch_readout_text(gauge::StringElement* e) {
  const double pitch_deg = gauge::var_f64(e->source[0]) * kDegreesPerRadian;
  if (!e->text) return pitch_deg;
  const std::size_t size = std::size_t{e->max_chars} + 1;
  if (!readout_shown) {
    std::snprintf(e->text, size, "%s", "");
    return pitch_deg;
  }
  char full[32] = "";
  int length = -1;
  if (pitch_deg > -kFormattedLimitDeg && pitch_deg < kFormattedLimitDeg)
    length = std::snprintf(full, sizeof full, "PICH:%3.1f", pitch_deg);
  const bool fits = length >= 0 && static_cast<std::uint32_t>(length) <= e->max_chars;
  std::snprintf(e->text, size, "%s", fits ? full : kOutOfRange);
  return pitch_deg;
}

std::int32_t GAUGE_CALL pitch_readout_click(gauge::MousePoint*, std::uint32_t) {
  readout_shown = static_cast<std::uint8_t>(1 - readout_shown);
  return 0;
}

}  // namespace panel_views
