#include "instruments/adf_indicator.h"

namespace instruments {

double GAUGE_CALL adf_needle_deg(gauge::NeedleElement* needle) {
  return reading(needle->source) - 90.0;
}

}  // namespace instruments
