/*
 * Maps the VOR's TO/FROM code, as read from the icon's source, to the window's frame number.
 */
#include "instruments/vor_indicator.h"

#include <cstdint>

#include "frame/module_var.h"

namespace instruments {

double GAUGE_CALL vor_to_from_frame(gauge::IconElement* window) {
  switch (gauge::var_code(window->source) & 0xFFFF) {
    case 1:
      return 0;  // TO
    case 2:
      return 1;  // FROM
    case 0:
      return 2;  // OFF
    default:
      return -1;
  }
}

}  // namespace instruments
