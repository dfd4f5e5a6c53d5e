// The host bench: our own host side of the panel system. It loads gauge
// modules, offers them the panel services, keeps simulator variables, panel
// windows and the tick count, carries out events, runs gauge callbacks and
// element callbacks, and routes mouse input through mouse-area lists.
//
// Service calls are plain functions, so one Host is current at a time: the one
// running module code (a gauge callback, an element callback, a mouse
// handler), else the one constructed last and not yet destroyed. Two hosts
// live side by side in edit mode (the check has one of its own): each gauge's
// service calls reach the host that called it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/gauge_records.h"
#include "host/core/host_listener.h"
#include "host/core/module_library.h"
#include "host/core/simulator.h"
#include "host/core/windows.h"

namespace host {

// Bad input to the bench: a message naming the file, line or value.
struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the host draws for one element after an update.
struct ElementState {
  gauge::ElementHeader* record = nullptr;
  int depth = 0;         // 0 for the root
  bool updated = false;  // the element has been through an update
  double value = 0;      // needle value, icon frame, string callback result, sprite rotation
  // A needle's angle after its turn limit, in degrees clockwise from pointing
  // right; set by its first update.
  double needle_angle_deg = 0;
  bool needle_set = false;
  double x = 0, y = 0;       // moving image and slider axes, sprite x and y
  std::string text;          // a string's buffer after its callback
  std::vector<char> buffer;  // the text buffer handed to a string callback
};

// A gauge placed by the host: its header and the state of its elements, in
// tree order (the root first, each element before its children).
class GaugeInstance {
 public:
  GaugeInstance(LoadedModule& module, const gauge::GaugeHeader* header);
  const gauge::GaugeHeader* header() const { return header_; }
  LoadedModule& module() const { return *module_; }
  std::string name() const { return header_->name; }
  std::vector<ElementState>& elements() { return elements_; }
  ElementState& element(std::size_t tree_index);
  // Index in tree order of a record, for tests that hold a record pointer.
  std::size_t index_of(const gauge::ElementHeader* record) const;

 private:
  LoadedModule* module_;
  const gauge::GaugeHeader* header_;
  std::vector<ElementState> elements_;
};

// Pointer coordinates that the host takes, in gauge or window pixels, either
// way from 0: no gauge or window reaches further, and the host's arithmetic on
// them stays in range. Coordinates beyond are held at this bound.
inline constexpr int kMaxPointerCoordinate = 100000;

// What draws a gauge in its frame, between gauge callbacks 10 and 11.
using GaugeDraw = std::function<void(GaugeInstance&)>;

// Result of routing one mouse action.
struct MouseResult {
  bool hit = false;  // a child area took the action
  const gauge::MouseRect* area = nullptr;
  std::int32_t handler_result = 0;  // what the handler returned, if one was called
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host* current();

  // Loads <gauges_dir>/<name>.so (.gau on Windows), or a path with a folder part
  // as given. Throws HostError naming the file.
  LoadedModule& load_module(const std::string& name_or_path);
  void unload_module(LoadedModule& module);
  // Places a gauge of a loaded module: install (2, 3) then initialize (4, 5).
  // Throws HostError naming module and gauge.
  GaugeInstance& place_gauge(LoadedModule& module, const std::string& gauge_name);
  GaugeInstance& place_gauge(const std::string& module_name, const std::string& gauge_name);
  void remove_gauge(GaugeInstance& gauge);  // kill (12, 13)

  // One frame of a gauge: its update, then its drawing (if any) between gauge
  // callbacks 10 and 11.
  void frame(GaugeInstance& gauge, const GaugeDraw& draw = {});
  // One frame of every placed gauge, in the order they were placed.
  void frame(const GaugeDraw& draw = {});
  // The update half of a frame: gauge callback 6, variables refreshed and
  // element callbacks run in tree order, needles turned within their turn
  // limits, gauge callback 7.
  void update(GaugeInstance& gauge);
  // The drawing half: gauge callback 10, the drawing, gauge callback 11.
  void draw_step(GaugeInstance& gauge, const GaugeDraw& draw = {});

  // Mouse input at a gauge point (gauge pixels, held to kMaxPointerCoordinate).
  // A press on a child sends its event or calls its handler; a held repeat area
  // acts again on each repeat; a drag area's handler gets each movement without
  // the press bit.
  MouseResult press(GaugeInstance& gauge, int x, int y);
  MouseResult repeat();  // one repeat of the held area, if it repeats
  MouseResult drag_to(int x, int y);
  void release();
  MouseResult click(GaugeInstance& gauge, int x, int y) {
    MouseResult r = press(gauge, x, y);
    release();
    return r;
  }

  Simulator& sim() { return sim_; }
  PanelWindows& windows() { return windows_; }
  // Service calls, window calls and events go to the subscribers, in the
  // order they subscribed; a listener unsubscribes before it goes.
  void subscribe(HostListener& listener);
  void unsubscribe(HostListener& listener);

  // What the window services and element-list services return; tests set
  // them to see that handlers and routines pass them back unchanged.
  std::int32_t window_service_result = 1;
  std::int32_t element_list_service_result = 0;
  // Told of each gauge callback just before it runs, for tests that follow
  // their order.
  std::function<void(const GaugeInstance&, std::int32_t service_code)> on_gauge_callback;

  std::vector<std::unique_ptr<LoadedModule>>& modules() { return modules_; }
  std::vector<std::unique_ptr<GaugeInstance>>& gauges() { return gauges_; }
  std::string gauges_dir;  // where load_module looks for modules by name
  // Active failure keys (host/core/failures.h): an element held by one of them
  // keeps the state of its last update.
  std::set<std::uint32_t> failed_keys;

  // Service entry points, called by the table handed to modules.
  std::int32_t on_element_list(const char* service, gauge::ElementHeader* root,
                               std::uint32_t host_value);
  std::int32_t on_window_service(WindowAction action, std::uint32_t ident);
  std::int32_t on_window_toggle(std::uint32_t ident) {
    return on_window_service(WindowAction::kToggle, ident);
  }
  std::int32_t on_window_open(std::uint32_t ident) {
    return on_window_service(WindowAction::kOpen, ident);
  }
  std::int32_t on_window_close(std::uint32_t ident) {
    return on_window_service(WindowAction::kClose, ident);
  }
  std::int32_t on_key_event(std::uint32_t event_id, std::uint32_t value);
  std::int32_t on_lookup_var(gauge::ModuleVar* var);

 private:
  void call_gauge_callback(GaugeInstance& gauge, std::int32_t service_code);
  void refresh(gauge::ModuleVar& var);
  void update_element(ElementState& state);
  void tell(const ServiceCall& call);
  void tell(const WindowCall& call);
  void tell(const SentEvent& event);
  void tell_lookup(std::uint32_t token);
  MouseResult act_on_area(const gauge::MouseRect* area, gauge::MousePoint point,
                          std::uint32_t flags);

  Simulator sim_;
  PanelWindows windows_;
  std::vector<HostListener*> listeners_;
  std::vector<std::unique_ptr<LoadedModule>> modules_;
  std::vector<std::unique_ptr<GaugeInstance>> gauges_;

  struct HeldMouse {
    const gauge::MouseRect* area = nullptr;
    std::int64_t area_x = 0, area_y = 0;  // the area's corner in gauge pixels
    std::int64_t last_x = 0, last_y = 0;
  } held_;
  Host* previous_ = nullptr;

  // Makes a host the current one while it runs module code.
  class Running {
   public:
    explicit Running(Host& host);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    Host* previous_;
  };
};

// Where the modules are: $PANEL_GAUGES_DIR, else "gauges".
std::string default_gauges_dir();
// The file name of a module on this platform: <name>.so or <name>.gau.
std::string module_file_name(const std::string& module);

}  // namespace host
