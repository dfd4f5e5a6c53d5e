// The frame compiled into every module: the import table, the seven
// element-list routines, the start and end hooks and the library entry point.
#include "frame/host_services.h"
#include "frame/module.h"

#if defined(_WIN32)
#include <windows.h>
#endif

GAUGE_EXPORT gauge::ImportTable ImportTable = {
    .services_id = gauge::kImportTableId, .services = nullptr, .end0 = 0, .end1 = 0};

namespace gauge {
namespace {

// The routines always act on the first gauge of the list, whichever gauge the
// host called them for.
ElementHeader* first_root() { return Linkage.gauges[0]->elements[0]; }

}  // namespace

std::int32_t GAUGE_CALL module_query() { return host::element_list_query(first_root()); }
std::int32_t GAUGE_CALL module_install(std::uint32_t host_value) {
  return host::element_list_install(first_root(), host_value);
}
std::int32_t GAUGE_CALL module_initialize() { return host::element_list_initialize(first_root()); }
std::int32_t GAUGE_CALL module_update() { return host::element_list_update(first_root()); }
std::int32_t GAUGE_CALL module_generate(std::uint32_t host_value) {
  return host::element_list_generate(first_root(), host_value);
}
std::int32_t GAUGE_CALL module_draw() { return host::element_list_plot(first_root()); }
std::int32_t GAUGE_CALL module_kill() { return host::element_list_kill(first_root()); }

void GAUGE_CALL module_init() {}
void GAUGE_CALL module_deinit() {}

}  // namespace gauge

#if defined(_WIN32)
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
