/*
 * Supplies the ADF arrow callback: the bearing reading minus 90 degrees.
 */
#include "instruments/adf_indicator.h"

#include "frame/limited_reading.h"

namespace instruments {

double GAUGE_CALL adf_needle_deg(gauge::NeedleElement* needle) {
  return gauge::reading(needle->source) - 90.0;
}

}  // namespace instruments
