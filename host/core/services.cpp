/*
 * Builds the panel services table that modules call into. Each filled entry is a GAUGE_CALL
 * function that forwards to the host returned by Host::current(), so a module may call them only
 * while a host is current. The seven element-list services share one host method and pass their
 * own service name along with the root element; the other services map one-to-one onto host
 * methods. panel_services builds the table once and returns the same pointer every time.
 */
#include "host/core/services.h"

#include "host/core/host.h"

namespace host {
namespace {

using gauge::ElementHeader;

std::int32_t GAUGE_CALL query(ElementHeader* root) {
  // The string tells the shared host method which element-list service the module called.
  return Host::current()->on_element_list("element_list_query", root, 0);
}
std::int32_t GAUGE_CALL install(ElementHeader* root, std::uint32_t v) {
  return Host::current()->on_element_list("element_list_install", root, v);
}
std::int32_t GAUGE_CALL initialize(ElementHeader* root) {
  return Host::current()->on_element_list("element_list_initialize", root, 0);
}
std::int32_t GAUGE_CALL update(ElementHeader* root) {
  return Host::current()->on_element_list("element_list_update", root, 0);
}
std::int32_t GAUGE_CALL generate(ElementHeader* root, std::uint32_t v) {
  return Host::current()->on_element_list("element_list_generate", root, v);
}
std::int32_t GAUGE_CALL plot(ElementHeader* root) {
  return Host::current()->on_element_list("element_list_plot", root, 0);
}
std::int32_t GAUGE_CALL kill(ElementHeader* root) {
  return Host::current()->on_element_list("element_list_kill", root, 0);
}
std::int32_t GAUGE_CALL window_toggle(std::uint32_t ident) {
  return Host::current()->on_window_toggle(ident);
}
std::int32_t GAUGE_CALL key_event(std::uint32_t id, std::uint32_t value) {
  return Host::current()->on_key_event(id, value);
}
std::int32_t GAUGE_CALL lookup_var(gauge::ModuleVar* var) {
  return Host::current()->on_lookup_var(var);
}
std::int32_t GAUGE_CALL window_close(std::uint32_t ident) {
  return Host::current()->on_window_close(ident);
}
std::int32_t GAUGE_CALL window_open(std::uint32_t ident) {
  return Host::current()->on_window_open(ident);
}

// Entries the modules never call stay null.
gauge::PanelServices make_table() {
  using namespace gauge;
  // Value-initialised, so every entry not assigned below stays null.
  PanelServices t{};
  // Each function is cast to the table's common ServiceEntry type. A module must call an entry
  // through the signature of the function stored there, because calling through a different
  // function type is undefined.
  t.entries[kServiceElementListQuery] = reinterpret_cast<ServiceEntry>(query);
  t.entries[kServiceElementListInstall] = reinterpret_cast<ServiceEntry>(install);
  t.entries[kServiceElementListInitialize] = reinterpret_cast<ServiceEntry>(initialize);
  t.entries[kServiceElementListUpdate] = reinterpret_cast<ServiceEntry>(update);
  t.entries[kServiceElementListGenerate] = reinterpret_cast<ServiceEntry>(generate);
  t.entries[kServiceElementListPlot] = reinterpret_cast<ServiceEntry>(plot);
  t.entries[kServiceElementListKill] = reinterpret_cast<ServiceEntry>(kill);
  t.entries[kServicePanelWindowToggle] = reinterpret_cast<ServiceEntry>(window_toggle);
  t.entries[kServiceTriggerKeyEvent] = reinterpret_cast<ServiceEntry>(key_event);
  t.entries[kServiceLookupVar] = reinterpret_cast<ServiceEntry>(lookup_var);
  t.entries[kServicePanelWindowCloseIdent] = reinterpret_cast<ServiceEntry>(window_close);
  t.entries[kServicePanelWindowOpenIdent] = reinterpret_cast<ServiceEntry>(window_open);
  return t;
}

}  // namespace

gauge::PanelServices* panel_services() {
  // A function-local static is built once, on the first call, even when first calls happen
  // concurrently. It lives until the program ends, so a pointer written into a module's
  // ImportTable stays valid.
  static gauge::PanelServices table = make_table();
  return &table;
}

}  // namespace host
