#include <cstdint>

#include "frame/module_var.h"
#include "frame/safe_math.h"
#include "panel_views/console_controls.h"

namespace panel_views {

double GAUGE_CALL flap_lever_frame(gauge::IconElement* e) {
  // Beyond 32 bits the reading stops at the limit, so far out of range reads
  // as beyond the lever's travel.
  const std::int32_t flaps = gauge::trunc_saturate_i32(gauge::var_f64(e->source));
  if (flaps == 0) return 0;
  if (flaps <= 5500) return 1;
  if (flaps <= 11000) return 2;
  if (flaps <= 16384) return 3;
  return 0;
}

}  // namespace panel_views
