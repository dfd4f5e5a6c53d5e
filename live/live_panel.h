// The live panel without its network: browser tabs come and go, their
// messages act on the panel, and each frame yields the messages that every
// tab is sent. The server (server.h) carries these over WebSockets; tests
// drive it directly.
//
// Each frame is the session's pipeline (host/panel/pipeline.h), in a fixed
// order: the sources registered from outside (the FlightGear link, boards),
// in the order registered; the tabs' inputs, in the order they came; the
// editor's check (edit mode); the panel's time; the sources that move by it
// (the demo flight); every gauge of a shown window, recorded at each tab's
// zoom when it changed; then the tabs are sent the windows shown (when that
// changed), and each tab that has taken its last picture a picture of the
// rectangles that changed since, with the variables that changed since. A
// tab that connects, or changes its zoom, is sent the whole picture. Tabs
// at one zoom that are equally up to date share one encoded picture. Last,
// the sinks registered from outside are told the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/panel/panel.h"
#include "host/panel/panel_picture.h"
#include "host/panel/pipeline.h"
#include "live/bench_messages.h"
#include "live/demo_flight.h"
#include "live/protocol.h"

namespace live {

// The panel's time (host/panel/panel_time.h), as the page is told it.
using host::kRepeatDelaySeconds;
using host::kRepeatIntervalSeconds;
using host::kTicksPerSecond;

using TabId = std::uint64_t;

struct Outgoing {
  TabId tab = 0;
  bool binary = false;                        // a picture; otherwise a JSON text
  std::shared_ptr<const std::string> shared;  // one copy for every tab sent the same
  const std::string& bytes() const { return *shared; }
};

// A tab the live panel gave up on, and why: the server closes its socket.
struct Closing {
  TabId tab = 0;
  std::string reason;
};

// A named preset: scenario lines whose `set` commands it applies.
struct Preset {
  std::string name;
  std::string scenario;
};

// The editor of edit mode, as the live panel sees it (panel_editor.h): it
// takes the tabs' edit messages as they come, and is polled at the start of
// each frame after the tabs' inputs (its check of the frame's edits).
class Editor : public host::Source {
 public:
  // Handles an "edit ..." message of a tab; the error of a refused one.
  virtual std::optional<std::string> receive(TabId tab, std::string_view bytes) = 0;
};

class LivePanel {
 public:
  LivePanel(host::Panel& panel, std::vector<Preset> presets);

  const MessageRules& rules() const { return rules_; }
  host::Panel& panel() { return *panel_; }
  const DemoFlight& demo() const { return demo_.flight; }

  // Inputs and outputs besides the tabs (the FlightGear link, boards): each
  // is polled, or told, every frame from its registration to its removal.
  void add_source(host::Source& source) { sources_.push_back(&source); }
  void remove_source(host::Source& source) { std::erase(sources_, &source); }
  void add_sink(host::Sink& sink) { sinks_.push_back(&sink); }
  void remove_sink(host::Sink& sink) { std::erase(sinks_, &sink); }
  // Edit mode while an editor is set; none: edit messages are refused.
  void set_editor(Editor* editor) { editor_ = editor; }
  // Gives every registered source what wakes the frame loop (empty: nothing).
  void wake_sources_with(const std::function<void()>& wake);
  // Whether what came since the last call wants a frame: an input, a tab's
  // change of its own, a tab that came, went or sent a bad message; a took
  // or a ping alone only asks that what is ready be sent (flush).
  bool take_frame_wanted() { return std::exchange(frame_wanted_, false); }

  // A tab that only watches (a viewer's) is sent everything but may only
  // choose its zoom, take its pictures and ping: whatever else it sends is
  // refused. A tab that waits for its zoom (a window page's) is sent no
  // picture before its first zoom message.
  struct TabKind {
    bool watches_only = false;
    bool waits_for_zoom = false;
  };
  TabId connect(TabKind kind);
  TabId connect() { return connect(TabKind{}); }
  TabId connect(bool watches_only) { return connect(TabKind{.watches_only = watches_only}); }
  void disconnect(TabId tab);
  std::size_t tabs() const { return tabs_.size(); }
  // The connected tabs as the start page lists them; their pages' health
  // figures only for one who may see them (the owner).
  std::string screens_message(bool with_health) const;

  // Checks a message from a tab; a bad one gets an error reply (at most one
  // a frame) and is returned, for the log, and changes nothing. An input
  // (a press, a set, a preset...) is carried out at the start of the next
  // frame; what only concerns the tab (zoom, took, ping...) at once, as is
  // an edit. `received_s` is when the bench received it, on the clock that
  // frames are given: a held area repeats counted from then.
  std::optional<std::string> receive(TabId tab, std::string_view bytes, double received_s);
  // Refuses a message that is not even text; returns the reason.
  std::optional<std::string> reject(TabId tab, const std::string& reason);

  // Draws from another panel from the next frame on: an arranged one. Every
  // tab is sent the whole picture again.
  void replace_panel(host::Panel& panel);
  // What the panel rearranged in place (Panel::rearrange) is drawn in the
  // next frame: where moved gauges were and are, and whole windows.
  void redraw_rearranged(const host::Rearranged& changed);
  // Every tab is sent the panel and its whole picture again in the next frame.
  void send_panel_again();
  // A JSON text for one tab, or for every tab.
  void send_text(TabId tab, std::string text);
  void send_to_all(const std::string& text);

  // One frame at `now_seconds` (a steady clock).
  void frame(double now_seconds);
  // Between frames: sends the tabs that have taken their last picture what
  // changed since, without a new frame of the panel.
  void flush(double now_seconds);
  // The messages of the frames and replies so far, in order.
  std::vector<Outgoing> take_outgoing();
  // The tabs closed since the last call (they are gone from the panel).
  std::vector<Closing> take_closing();
  // How long a tab may leave a picture untaken (kMaxPictureWaitSeconds).
  void set_max_picture_wait(double seconds) { max_picture_wait_s_ = seconds; }

 private:
  // The rectangles of a window that changed since a tab's last picture.
  using Dirty = std::map<host::WindowKey, std::vector<render::PixelRect>>;
  struct Tab {
    int zoom_percent = 100;
    bool watches_only = false;
    bool waits_for_zoom = false;                 // until its first zoom message: no picture
    std::optional<host::WindowKey> only_window;  // a window page's; none: every window
    std::optional<ScreenHealth> health;          // as its page last told them
    bool needs_everything = true;
    std::uint32_t in_flight = 0;  // the serial of the picture not yet taken; 0: none
    double in_flight_since_s = 0;
    Dirty dirty;
    std::uint64_t vars_frame = 0;  // the tab has heard the variables as of this frame
    bool error_replied = false;    // in this frame
  };
  // A tab's input, carried out at the start of a frame.
  struct Input {
    TabId tab = 0;
    ClientMessage message;
    double received_s = 0;
  };
  void act(const Input& input);
  void act_for_tab(TabId tab, const ClientMessage& message);
  static bool wants(const Tab& t, host::WindowKey ident) {
    return !t.waits_for_zoom && (!t.only_window || *t.only_window == ident);
  }
  void send_everything_but_pictures(TabId id, Tab& t);
  bool wanted_at(int zoom_percent, host::WindowKey ident) const;
  void reply_error(TabId tab, const std::string& text);
  static void add_dirty(Dirty& dirty, const host::WindowPatch& patch);
  void note_changed_vars();
  void send_picture(TabId id, Tab& t);
  void send_to_ready_tabs(double now_seconds);
  std::shared_ptr<const std::string> encode_picture(const host::PanelPicture& picture,
                                                    const Dirty& dirty, std::uint32_t serial);
  std::string panel_message();
  std::string windows_message() const;
  std::string vars_message(std::uint64_t since_frame);
  std::string demo_message() const;
  void apply_preset(std::size_t index);
  void forget_unused_pictures();

  // The demo flight: a source that moves the flight controls by the
  // panel's time.
  struct DemoSource : host::Source {
    explicit DemoSource(LivePanel& live) : live(&live) {}
    Turn turn() const override { return Turn::kAfterTime; }
    void poll(double now_s, const host::RunCommand& run) override;
    LivePanel* live;
    DemoFlight flight;
    double started_s = 0;  // the panel's time at its start
  };

  host::Panel* panel_;
  std::vector<host::Source*> sources_;
  std::vector<host::Sink*> sinks_;
  Editor* editor_ = nullptr;
  std::vector<Input> inputs_;  // since the last frame, in the order they came
  bool frame_wanted_ = false;
  std::vector<Preset> presets_;
  MessageRules rules_;
  std::map<TabId, Tab> tabs_;
  TabId next_tab_ = 1;
  std::map<int, std::unique_ptr<host::PanelPicture>> pictures_;
  std::set<host::WindowKey> shown_;
  bool first_frame_ = true;
  render::Lighting lighting_;  // the light of the last frame
  // Per token, the value of the last frame and the frame it last changed in.
  std::map<std::uint32_t, double> last_values_;
  std::map<std::uint32_t, std::uint64_t> changed_in_frame_;
  std::uint64_t frame_number_ = 0;
  std::uint32_t next_serial_ = 1;
  double max_picture_wait_s_ = kMaxPictureWaitSeconds;
  std::vector<Outgoing> outgoing_;
  std::vector<Closing> closing_;
  // The pictures encoded in this frame, by zoom and rectangles: serial, bytes.
  std::map<std::string, std::pair<std::uint32_t, std::shared_ptr<const std::string>>>
      picture_cache_;
  DemoSource demo_;
};

}  // namespace live
