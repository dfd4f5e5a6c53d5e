// What a host tells its subscribers as it happens: each service call a module
// makes, each window call among them, and each event that reaches the
// simulator. The host keeps none of it; a subscriber keeps what it needs.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// One call a module made into the panel services, in order.
struct ServiceCall {
  std::string service;    // "panel_window_toggle", "trigger_key_event", "lookup_var", ...
  std::int64_t arg0 = 0;  // ident, event id, token; for element-list services the root address
  std::int64_t arg1 = 0;  // event value, install/generate host value
  std::int32_t result = 0;
};

// A window service call: what it did to which window.
enum class WindowAction { kToggle, kOpen, kClose };
struct WindowCall {
  WindowAction action = WindowAction::kToggle;
  std::uint32_t ident = 0;
  std::int32_t result = 0;
};

// An event that reached the simulator, from a mouse area or from module code.
struct SentEvent {
  std::uint32_t id = 0;
  std::uint32_t value = 0;
  bool from_module = false;  // sent through trigger_key_event
};

// A window call, an event from trigger_key_event and a variable lookup are
// each told in their own form after on_service_call has heard the call.
class HostListener {
 public:
  virtual ~HostListener() = default;
  virtual void on_service_call(const ServiceCall&) {}
  virtual void on_window_call(const WindowCall&) {}
  virtual void on_event(const SentEvent&) {}
  // A module looked up a simulator variable (after its service call).
  virtual void on_variable_lookup(std::uint32_t /*token*/) {}
};

}  // namespace host
