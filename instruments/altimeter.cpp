#include "instruments/altimeter.h"

#include <cstdint>

#include "frame/limited_reading.h"
#include "frame/module_var.h"
#include "frame/safe_math.h"

namespace instruments {
namespace {

// Whole feet, truncated toward zero. NaN reads as 0 ft; beyond the 32-bit
// range the altitude stops at 2 147 483 647 or -2 147 483 648 ft.
std::int32_t altitude_ft(const gauge::NeedleElement* pointer) {
  return gauge::trunc_saturate_i32(gauge::var_f64(pointer->source));
}

}  // namespace

double GAUGE_CALL altimeter_pointer_100ft(gauge::NeedleElement* pointer) {
  return altitude_ft(pointer) % 1000;
}

double GAUGE_CALL altimeter_pointer_1000ft(gauge::NeedleElement* pointer) {
  return altitude_ft(pointer) % 10000 / 10;
}

double GAUGE_CALL altimeter_pointer_10000ft(gauge::NeedleElement* pointer) {
  return altitude_ft(pointer) / 100;
}

double GAUGE_CALL altimeter_baro_card_deg(gauge::SpriteElement* card) {
  const double setting_inhg =
      gauge::limited_reading<gauge::unconverted,
                             gauge::clamp_to(28.1, 31.5, gauge::Unordered::kReadsZero)>(
          card->rotation_source);
  return (setting_inhg - 28.1) * 100;
}

}  // namespace instruments
