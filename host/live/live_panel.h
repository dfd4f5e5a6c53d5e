// The live panel without its network: browser tabs come and go, their
// messages act on the panel, and each frame yields the messages that every
// tab is sent. The server (server.h) carries these over WebSockets; tests
// drive it directly.
//
// Each frame is the panel's frame (its time, then the demo flight moving its
// values, then every gauge of a shown window, recorded at each tab's zoom
// when it changed); then the tabs are sent the windows shown (when that changed), the rectangles of
// the gauges whose drawn values changed, and the variables that changed. A
// tab that connects, or changes its zoom, is sent the whole picture.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/flight/demo_flight.h"
#include "host/live/protocol.h"
#include "host/panel/panel.h"
#include "host/panel/panel_picture.h"

namespace live {

// The panel's time (host/panel/panel_time.h), as the page is told it.
using host::kRepeatDelaySeconds;
using host::kRepeatIntervalSeconds;
using host::kTicksPerSecond;

using TabId = std::uint64_t;

struct Outgoing {
  TabId tab = 0;
  bool binary = false;  // a picture patch; otherwise a JSON text
  std::string bytes;
};

// A named preset: scenario lines whose `set` commands it applies.
struct Preset {
  std::string name;
  std::string scenario;
};

class LivePanel {
 public:
  LivePanel(host::Panel& panel, std::vector<Preset> presets);

  const MessageRules& rules() const { return rules_; }
  host::Panel& panel() { return *panel_; }
  DemoFlight& demo() { return demo_; }

  TabId connect();
  void disconnect(TabId tab);
  std::size_t tabs() const { return tabs_.size(); }

  // Checks a message from a tab and acts on it; a bad one gets an error
  // reply (and is returned, for the log), and changes nothing.
  std::optional<std::string> receive(TabId tab, std::string_view bytes);
  // Refuses a message that is not even text; returns the reason.
  std::optional<std::string> reject(TabId tab, const std::string& reason);

  // Edit messages ("edit ...") go to this handler when one is set (edit
  // mode); it returns the error of a refused edit.
  using EditHandler = std::function<std::optional<std::string>(TabId, std::string_view)>;
  void set_edit_handler(EditHandler handler) { edit_handler_ = std::move(handler); }
  // Draws from another panel from the next frame on: an arranged one. Every
  // tab is sent the whole picture again.
  void replace_panel(host::Panel& panel);
  // A JSON text for one tab, or for every tab.
  void send_text(TabId tab, std::string text);
  void send_to_all(const std::string& text);

  // One frame at `now_seconds` (a steady clock).
  void frame(double now_seconds);
  // The messages of the frames and replies so far, in order.
  std::vector<Outgoing> take_outgoing();

 private:
  struct Tab {
    int zoom_percent = 100;
    bool needs_everything = true;
  };
  void act(TabId tab, const ClientMessage& message);
  void send_patch(TabId tab, const host::PanelPicture& picture, const host::WindowPatch& patch);
  std::string panel_message();
  std::string windows_message() const;
  std::string vars_message(bool everything);
  std::string demo_message() const;
  void apply_preset(std::size_t index);

  host::Panel* panel_;
  EditHandler edit_handler_;
  std::vector<Preset> presets_;
  MessageRules rules_;
  std::map<TabId, Tab> tabs_;
  TabId next_tab_ = 1;
  std::map<int, std::unique_ptr<host::PanelPicture>> pictures_;
  std::set<std::uint32_t> shown_;
  bool first_frame_ = true;
  render::Lighting lighting_;  // the light of the last frame
  std::map<std::uint32_t, double> sent_vars_;
  std::vector<Outgoing> outgoing_;
  std::vector<std::uint8_t> pixels_;

  DemoFlight demo_;
  double demo_started_ = 0;
};

}  // namespace live
