// Engine primer: each click moves the knob in or out; a stroke primes only
// while the engine state reads 0, and then only every other such stroke.
#include <cstdint>

#include "engine_systems/engine_systems_bitmaps.h"
#include "engine_systems/switch_gauges.h"
#include "frame/host_services.h"
#include "frame/module_var.h"
#include "frame/sim_events.h"
#include "frame/sim_vars.h"

namespace engine_systems {
namespace {

std::int8_t primer_position = 0;     // 0 pushed in, 1 pulled out
std::int8_t primer_stroke_flag = 0;  // 1 after a stroke that primed
gauge::ModuleVar priming_permitted = gauge::bind_var(gauge::var::kEngineStatePrimer);

double GAUGE_CALL primer_frame(gauge::IconElement*) { return primer_position; }

std::int32_t GAUGE_CALL primer_click(gauge::MousePoint*, std::uint32_t) {
  gauge::host::lookup_var(&priming_permitted);
  if (gauge::var_f64(priming_permitted) == 0) {
    if (primer_stroke_flag == 0) {
      gauge::host::trigger_key_event(gauge::event::kPrimeEngine, 0);
      primer_stroke_flag = 1;
    } else {
      primer_stroke_flag = 0;
    }
  }
  primer_position = static_cast<std::int8_t>(1 - primer_position);
  return 0;
}

}  // namespace

constinit gauge::IconGauge<1, 1> engine_primer = gauge::make_icon_gauge<1, 1>(
    engine_primer,
    {.name = "Engine primer",
     .width_mm = 60,
     .help_id = 0xa03d,
     .background = bitmap::engine_switches::kPrimerBackground.number,
     .icons = {{.first_bitmap =
                    bitmap::engine_switches::kPrimerKnob.number,  // pushed in, pulled out
                .frames = bitmap::engine_switches::kPrimerKnob.frames,
                .callback = primer_frame}},
     .areas = {gauge::click_handler(105, 0, 94, 200, primer_click)}});

}  // namespace engine_systems
