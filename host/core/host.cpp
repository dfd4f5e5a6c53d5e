/*
 * Keeps the loaded modules, placed gauges, simulator, panel windows and listeners of one bench,
 * and tracks which host is current through a file-level pointer. A Host makes itself current when
 * built and restores the previous one when destroyed, while Running does the same around each call
 * into module code. Placing a gauge flattens its element tree into states, then runs install and
 * initialize callbacks. A frame is an update (variables refreshed, element callbacks) followed by
 * a drawing between callbacks. The service entry points first tell every listener, then act.
 */
#include "host/core/host.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "frame/module_var.h"
#include "frame/service_codes.h"
#include "frame/sim_vars.h"
#include "host/core/element_kinds.h"
#include "host/core/failures.h"
#include "host/core/safe_convert.h"
#include "host/core/services.h"

namespace host {
namespace {

// Hosts nest like a stack: each constructor saves this pointer in previous_ and each destructor
// puts it back.
Host* g_current = nullptr;

// Module data is trusted to be a tree, but a broken module must not hang the bench.
constexpr int kMaxElementDepth = 32;
constexpr std::size_t kMaxElements = 4096;

// Pre-order walk: each element is pushed before its children, which come from a null-terminated
// pointer array; the root has depth 0, and the walk throws once depth passes 32 or 4096 states are
// already collected.
void collect(std::vector<ElementState>& out, gauge::ElementHeader* el, int depth,
             const std::string& gauge_name) {
  if (!el) return;
  if (depth > kMaxElementDepth || out.size() >= kMaxElements)
    throw HostError("gauge " + gauge_name + ": element tree too deep or too large");
  ElementState state;
  state.record = el;
  state.depth = depth;
  out.push_back(std::move(state));
  if (el->children)
    for (gauge::ElementHeader* const* c = el->children; *c; ++c)
      collect(out, *c, depth + 1, gauge_name);
}

}  // namespace

GaugeInstance::GaugeInstance(LoadedModule& module, const gauge::GaugeHeader* header)
    : module_(&module), header_(header) {
  // Only elements[0] is walked, so the first entry must be non-null.
  if (!header->elements || !header->elements[0])
    throw HostError("gauge " + std::string(header->name) + ": no root element");
  collect(elements_, header->elements[0], 0, header->name);
}

ElementState& GaugeInstance::element(std::size_t tree_index) {
  if (tree_index >= elements_.size())
    throw HostError("gauge " + name() + ": no element " + std::to_string(tree_index));
  return elements_[tree_index];
}

// Linear search over the flattened states; throws rather than returning a sentinel.
std::size_t GaugeInstance::index_of(const gauge::ElementHeader* record) const {
  for (std::size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i].record == record) return i;
  throw HostError("gauge " + name() + ": element not in its tree");
}

Host::Host() : gauges_dir(default_gauges_dir()), previous_(g_current) { g_current = this; }

// Removes gauges from the back, so kill callbacks run in reverse placement order and finish before
// any module is freed.
Host::~Host() {
  while (!gauges_.empty()) remove_gauge(*gauges_.back());
  modules_.clear();
  g_current = previous_;
}

Host* Host::current() { return g_current; }

Host::Running::Running(Host& host) : previous_(g_current) { g_current = &host; }

Host::Running::~Running() { g_current = previous_; }

LoadedModule& Host::load_module(const std::string& name_or_path) {
  // Any '/' or '\' means the text is used as a path; otherwise the platform file name is looked up
  // in gauges_dir.
  const bool has_folder = name_or_path.find_first_of("/\\") != std::string::npos;
  const std::string path =
      has_folder ? name_or_path : gauges_dir + "/" + module_file_name(name_or_path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw HostError(path + ": no such module file");
  auto module = std::make_unique<LoadedModule>(path);
  // The services table is set before init runs, so init may already call services.
  module->import_table()->services = panel_services();
  if (module->linkage()->init) module->linkage()->init();
  modules_.push_back(std::move(module));
  return *modules_.back();
}

void Host::unload_module(LoadedModule& module) {
  // Walks backwards because remove_gauge erases from gauges_ and shifts later entries.
  for (std::size_t i = gauges_.size(); i-- > 0;)
    if (&gauges_[i]->module() == &module) remove_gauge(*gauges_[i]);
  for (auto it = modules_.begin(); it != modules_.end(); ++it)
    if (it->get() == &module) {
      modules_.erase(it);
      return;
    }
}

GaugeInstance& Host::place_gauge(LoadedModule& module, const std::string& gauge_name) {
  const gauge::GaugeHeader* header = module.find_gauge(gauge_name);
  if (!header) throw HostError("module " + module.name() + " has no gauge '" + gauge_name + "'");
  gauges_.push_back(std::make_unique<GaugeInstance>(module, header));
  GaugeInstance& g = *gauges_.back();
  // Callbacks 2, 3, 4 and 5 run in this order, once each, before the gauge is handed back.
  call_gauge_callback(g, gauge::service_code::kPreInstall);
  call_gauge_callback(g, gauge::service_code::kPostInstall);
  call_gauge_callback(g, gauge::service_code::kPreInitialize);
  call_gauge_callback(g, gauge::service_code::kPostInitialize);
  return g;
}

GaugeInstance& Host::place_gauge(const std::string& module_name, const std::string& gauge_name) {
  for (auto& m : modules_)
    if (m->name() == module_name) return place_gauge(*m, gauge_name);
  return place_gauge(load_module(module_name), gauge_name);
}

void Host::remove_gauge(GaugeInstance& g) {
  call_gauge_callback(g, gauge::service_code::kPreKill);
  call_gauge_callback(g, gauge::service_code::kPostKill);
  // Any held mouse area is let go, whichever gauge it belongs to.
  if (held_.area) release();
  for (auto it = gauges_.begin(); it != gauges_.end(); ++it)
    if (it->get() == &g) {
      gauges_.erase(it);
      return;
    }
}

void Host::call_gauge_callback(GaugeInstance& g, std::int32_t service_code) {
  // This host is current for the listener hook and the module callback, which are told in that
  // order.
  const Running running(*this);
  if (on_gauge_callback) on_gauge_callback(g, service_code);
  if (g.header()->callback)
    g.header()->callback(const_cast<gauge::GaugeHeader*>(g.header()), service_code, 0);
}

void Host::refresh(gauge::ModuleVar& var) {
  // Token 0 is an unbound variable and is left untouched, previous value included.
  if (var.token == 0) return;
  var.previous_value = var.value;
  const double v = sim_.get(var.token);
  // Integer variables get the simulator double converted with wrapping; all others are stored as
  // doubles.
  if (gauge::var::is_integer_variable(var.token))
    gauge::set_var_int(var, to_int32_wrapping(v));
  else
    gauge::set_var_f64(var, v);
}

void Host::update_element(ElementState& s) {
  gauge::ElementHeader* el = s.record;
  // A held failure only skips updates after the first, so every element gets one update and a
  // state to keep.
  if (s.updated && failure_effect(el->failures, failed_keys).held) return;
  s.updated = true;
  const ElementKindOps* kind = find_element_kind(el->kind);
  // An unknown kind is marked updated but gets no refresh and no callback.
  if (!kind) return;
  // The element's variables are refreshed before its callback runs, so the callback reads this
  // tick's values.
  for (gauge::ModuleVar* var : kind->variables(*el)) refresh(*var);
  const Running running(*this);
  kind->update(s);
}

void Host::update(GaugeInstance& g) {
  call_gauge_callback(g, gauge::service_code::kPreUpdate);
  for (ElementState& s : g.elements()) update_element(s);
  call_gauge_callback(g, gauge::service_code::kPostUpdate);
}

void Host::draw_step(GaugeInstance& g, const GaugeDraw& draw) {
  call_gauge_callback(g, gauge::service_code::kPreDraw);
  if (draw) draw(g);
  call_gauge_callback(g, gauge::service_code::kPostDraw);
}

void Host::frame(GaugeInstance& g, const GaugeDraw& draw) {
  update(g);
  draw_step(g, draw);
}

void Host::frame(const GaugeDraw& draw) {
  for (auto& g : gauges_) frame(*g, draw);
}

void Host::subscribe(HostListener& listener) { listeners_.push_back(&listener); }

void Host::unsubscribe(HostListener& listener) { std::erase(listeners_, &listener); }

// By index, so that a listener may subscribe another while it hears.
void Host::tell(const ServiceCall& call) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->on_service_call(call);
}

void Host::tell(const WindowCall& call) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->on_window_call(call);
}

void Host::tell(const SentEvent& event) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->on_event(event);
}

void Host::tell_lookup(std::uint32_t token) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->on_variable_lookup(token);
}

std::int32_t Host::on_element_list(const char* service, gauge::ElementHeader* root,
                                   std::uint32_t host_value) {
  // The root record's address is passed to listeners as an integer.
  tell(ServiceCall{service, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(root)),
                   host_value, element_list_service_result});
  return element_list_service_result;
}

std::int32_t Host::on_window_service(WindowAction action, std::uint32_t ident) {
  // The service's name, as the printed log shows it, by action.
  static constexpr const char* kServiceNames[] = {"panel_window_toggle", "panel_window_open_ident",
                                                  "panel_window_close_ident"};
  // The window state changes first; the name table below is indexed by the action's value, so its
  // order must match WindowAction's.
  switch (action) {
    case WindowAction::kToggle:
      windows_.toggle(ident);
      break;
    case WindowAction::kOpen:
      windows_.open(ident);
      break;
    case WindowAction::kClose:
      windows_.close(ident);
      break;
  }
  tell(ServiceCall{kServiceNames[static_cast<int>(action)], ident, 0, window_service_result});
  // Listeners hear two calls: the generic service call and then the window call.
  tell(WindowCall{action, ident, window_service_result});
  return window_service_result;
}

std::int32_t Host::on_key_event(std::uint32_t event_id, std::uint32_t value) {
  // Listeners hear the event before the simulator applies it.
  tell(ServiceCall{"trigger_key_event", event_id, value, 0});
  tell(SentEvent{event_id, value, true});
  sim_.apply_event(event_id, value);
  return 0;
}

std::int32_t Host::on_lookup_var(gauge::ModuleVar* var) {
  // A null variable is logged with token 0 and nothing else happens.
  tell(ServiceCall{"lookup_var", var ? var->token : 0, 0, 0});
  if (!var) return 0;
  tell_lookup(var->token);
  refresh(*var);
  return 0;
}

std::string default_gauges_dir() {
  const char* dir = std::getenv("PANEL_GAUGES_DIR");
  // An unset or empty PANEL_GAUGES_DIR both fall back to "gauges".
  return dir && *dir ? dir : "gauges";
}

std::string module_file_name(const std::string& module) {
#if defined(_WIN32)
  return module + ".gau";
#else
  return module + ".so";
#endif
}

}  // namespace host
