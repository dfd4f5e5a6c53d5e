// The host's panel services table and the wrappers through which module code
// calls it. Every wrapper reads the services pointer from ImportTable at the
// moment of the call; no module keeps a copy.
#pragma once

#include <cstdint>

#include "frame/gauge_records.h"

namespace gauge {

using ServiceEntry = void(GAUGE_CALL*)();

// Indices into PanelServices::entries. Each wrapper below casts the entry at its index to the
// signature it expects, so an index and its wrapper's type must change together; indices not named
// here are entries that nothing in this header calls.
inline constexpr int kServiceElementListQuery = 24;
inline constexpr int kServiceElementListInstall = 25;
inline constexpr int kServiceElementListInitialize = 26;
inline constexpr int kServiceElementListUpdate = 27;
inline constexpr int kServiceElementListGenerate = 28;
inline constexpr int kServiceElementListPlot = 29;
inline constexpr int kServiceElementListKill = 31;
inline constexpr int kServicePanelWindowToggle = 35;
inline constexpr int kServiceTriggerKeyEvent = 36;
inline constexpr int kServiceLookupVar = 40;
inline constexpr int kServicePanelWindowCloseIdent = 45;
inline constexpr int kServicePanelWindowOpenIdent = 46;
// One past the highest index used: entries 0 to 46, so the open-window service at 46 is the last
// slot.
inline constexpr int kServiceTableEntries = 47;

// An array of function pointers; each entry is called through its own type.
struct PanelServices {
  ServiceEntry entries[kServiceTableEntries];
};

using ElementListService = std::int32_t(GAUGE_CALL*)(ElementHeader* root);
using ElementListServiceArg = std::int32_t(GAUGE_CALL*)(ElementHeader* root,
                                                        std::uint32_t host_value);
using WindowService = std::int32_t(GAUGE_CALL*)(std::uint32_t ident);
using KeyEventService = std::int32_t(GAUGE_CALL*)(std::uint32_t event_id, std::uint32_t value);
using LookupVarService = std::int32_t(GAUGE_CALL*)(ModuleVar* var);

#if defined(_WIN32) && !defined(_WIN64)
// On the 32-bit host each entry is a four-byte pointer: 47 * 4 = 188 bytes.
static_assert(sizeof(PanelServices) == 47 * 4);
#endif

}  // namespace gauge

// Every module exports its own ImportTable; module code sees its own.
extern "C" GAUGE_EXPORT gauge::ImportTable ImportTable;

namespace gauge::host {

// Fetches entry `index` from the services table the host wrote into ImportTable and casts it to
// Fn. Nothing checks Fn against the host's real signature or `index` against the table size, and
// while `services` is still null there is no table to read, so no wrapper may be called before the
// host has filled it in.
template <typename Fn>
inline Fn service(int index) {
  return reinterpret_cast<Fn>(::ImportTable.services->entries[index]);
}

// The element-list wrappers hand the root element straight to the host and return its result
// unchanged; install and generate also pass host_value through untouched.
inline std::int32_t element_list_query(ElementHeader* root) {
  return service<ElementListService>(kServiceElementListQuery)(root);
}
inline std::int32_t element_list_install(ElementHeader* root, std::uint32_t host_value) {
  return service<ElementListServiceArg>(kServiceElementListInstall)(root, host_value);
}
inline std::int32_t element_list_initialize(ElementHeader* root) {
  return service<ElementListService>(kServiceElementListInitialize)(root);
}
inline std::int32_t element_list_update(ElementHeader* root) {
  return service<ElementListService>(kServiceElementListUpdate)(root);
}
inline std::int32_t element_list_generate(ElementHeader* root, std::uint32_t host_value) {
  return service<ElementListServiceArg>(kServiceElementListGenerate)(root, host_value);
}
inline std::int32_t element_list_plot(ElementHeader* root) {
  return service<ElementListService>(kServiceElementListPlot)(root);
}
inline std::int32_t element_list_kill(ElementHeader* root) {
  return service<ElementListService>(kServiceElementListKill)(root);
}
inline std::int32_t panel_window_toggle(std::uint32_t ident) {
  return service<WindowService>(kServicePanelWindowToggle)(ident);
}
inline std::int32_t trigger_key_event(std::uint32_t event_id, std::uint32_t value) {
  return service<KeyEventService>(kServiceTriggerKeyEvent)(event_id, value);
}
// Passes the record itself, not its token, so the host service can both read the binding and write
// into it.
inline std::int32_t lookup_var(ModuleVar* var) {
  return service<LookupVarService>(kServiceLookupVar)(var);
}
inline std::int32_t panel_window_close_ident(std::uint32_t ident) {
  return service<WindowService>(kServicePanelWindowCloseIdent)(ident);
}
inline std::int32_t panel_window_open_ident(std::uint32_t ident) {
  return service<WindowService>(kServicePanelWindowOpenIdent)(ident);
}

}  // namespace gauge::host
