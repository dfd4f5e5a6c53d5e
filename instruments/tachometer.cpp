#include "instruments/tachometer.h"

#include <cstdint>

#include "frame/module_var.h"
#include "frame/safe_math.h"

namespace instruments {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kLastCountedHour = 2147483647;  // the whole hours are a 32-bit count

struct HourMeter {
  std::int32_t whole_hours = 0;
  double hundredths_of_hour = 0;
};

// A time counter that is not positive (NaN and -inf included) reads 0 hours,
// as a meter that never runs backwards. From 2 147 483 647 hours on (+inf
// included) the meter stands at that count with the tenths drum at 0.
HourMeter hour_meter(const gauge::MovingImageElement* drum) {
  const double seconds = gauge::var_f64(drum->y_source);
  if (!(seconds > 0)) return {};
  const double hours = seconds / kSecondsPerHour;
  if (!(hours < kLastCountedHour)) return {.whole_hours = INT32_MAX};
  const std::int32_t whole = gauge::trunc_saturate_i32(hours);
  return {.whole_hours = whole, .hundredths_of_hour = (hours - whole) * 100};
}

double digit(std::int32_t whole_hours, std::int32_t place) { return whole_hours / place % 10; }

}  // namespace

double GAUGE_CALL hour_meter_thousands(gauge::MovingImageElement* drum) {
  return hour_meter(drum).whole_hours / 1000;
}

double GAUGE_CALL hour_meter_hundreds(gauge::MovingImageElement* drum) {
  return digit(hour_meter(drum).whole_hours, 100);
}

double GAUGE_CALL hour_meter_tens(gauge::MovingImageElement* drum) {
  return digit(hour_meter(drum).whole_hours, 10);
}

double GAUGE_CALL hour_meter_units(gauge::MovingImageElement* drum) {
  return digit(hour_meter(drum).whole_hours, 1);
}

double GAUGE_CALL hour_meter_hundredths(gauge::MovingImageElement* drum) {
  return hour_meter(drum).hundredths_of_hour;
}

}  // namespace instruments
