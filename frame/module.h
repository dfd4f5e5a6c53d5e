// What every module shares: its two exported tables, the one set of seven
// element-list routines, the start and end hooks, and builders for gauge
// headers and mouse-area records.
#pragma once

#include <cstdint>

#include "frame/call_conv.h"
#include "frame/gauge_records.h"

// Defined by each module. The frame's routines read gauges[0] from it, so every module must list
// at least one gauge first in its table.
extern "C" GAUGE_EXPORT gauge::LinkageTable Linkage;

namespace gauge {

// Defined once in the frame and compiled into every module. Each acts on the
// root element of the first gauge in the module's gauge list.
std::int32_t GAUGE_CALL module_query();
std::int32_t GAUGE_CALL module_install(std::uint32_t host_value);
std::int32_t GAUGE_CALL module_initialize();
std::int32_t GAUGE_CALL module_update();
std::int32_t GAUGE_CALL module_generate(std::uint32_t host_value);
// Draws through the host's plot service, index 29.
std::int32_t GAUGE_CALL module_draw();
std::int32_t GAUGE_CALL module_kill();
// Both hooks have empty bodies in the frame.
void GAUGE_CALL module_init();
void GAUGE_CALL module_deinit();

// Every header gets the frame's seven shared routines and the fixed version; fields not named
// here, such as size2 and the reserved words, stay zero. `elements` and `mouse_areas` are stored
// as pointers, so both lists must outlive the header.
constexpr GaugeHeader make_gauge_header(const char* name, ElementHeader* const* elements,
                                        std::uint32_t default_width_mm,
                                        const MouseRect* mouse_areas,
                                        GaugeCallback callback = nullptr) {
  return GaugeHeader{
      .version = kGaugeHeaderVersion,
      .name = name,
      .elements = elements,
      .query = module_query,
      .install = module_install,
      .initialize = module_initialize,
      .update = module_update,
      .generate = module_generate,
      .draw = module_draw,
      .kill = module_kill,
      .default_width_mm = default_width_mm,
      .mouse_areas = mouse_areas,
      .callback = callback,
  };
}

// The gauges fill the inline list in argument order and the unfilled slots stay null. With the
// 24-slot array and at most 23 gauges, slot 23 and every slot after the last gauge are null, which
// ends the list for the host.
template <typename... Gauges>
constexpr LinkageTable make_linkage(const Gauges*... gauges) {
  static_assert(sizeof...(gauges) <= kMaxGauges);
  return LinkageTable{
      .id = kLinkageId,
      .init = module_init,
      .deinit = module_deinit,
      .version = kLinkageVersion,
      .gauges = {gauges...},
  };
}

// Mouse-area records. Boxes are relative to the enclosing parent's corner.
constexpr MouseRect mouse_parent(std::int32_t x, std::int32_t y, std::int32_t width,
                                 std::int32_t height, std::uint32_t help_id = 0) {
  // A parent carries only its box and help id: no cursor, flags, event or handler.
  return MouseRect{.type = kMouseParent,
                   .x = x,
                   .y = y,
                   .width = width,
                   .height = height,
                   .cursor = kCursorNone,
                   .help_id = help_id};
}

constexpr MouseRect mouse_whole_gauge(std::uint32_t help_id = 0) {
  return mouse_parent(0, 0, 0, 0, help_id);
}

// mouse_event sets event_id and leaves the handler null; mouse_handler below does the opposite, so
// each record carries one action.
constexpr MouseRect mouse_event(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, std::int32_t cursor, std::uint32_t flags,
                                std::uint32_t event_id) {
  return MouseRect{.type = kMouseChild,
                   .x = x,
                   .y = y,
                   .width = width,
                   .height = height,
                   .cursor = cursor,
                   .flags = flags,
                   .event_id = event_id};
}

constexpr MouseRect mouse_handler(std::int32_t x, std::int32_t y, std::int32_t width,
                                  std::int32_t height, std::int32_t cursor, std::uint32_t flags,
                                  MouseHandler handler) {
  return MouseRect{.type = kMouseChild,
                   .x = x,
                   .y = y,
                   .width = width,
                   .height = height,
                   .cursor = cursor,
                   .flags = flags,
                   .handler = handler};
}

// Closes the innermost open parent; mouse_end then ends the whole list, in the order
// gauge_mouse_areas emits them.
constexpr MouseRect mouse_end_parent() {
  return MouseRect{.type = kMouseEndParent, .cursor = kCursorNone};
}

constexpr MouseRect mouse_end() { return MouseRect{.type = kMouseEnd, .cursor = kCursorNone}; }

}  // namespace gauge
