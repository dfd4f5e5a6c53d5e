// The panel configuration in the simulator's own format, panel.cfg in the
// aircraft's panel folder:
//
//   [Window Titles]            ; the windows, numbered 00 to 99
//   Window00=Main Panel
//   Window01=Radio Stack
//
//   [Window00]
//   size_mm=1400,800           ; design size; gauge positions are in its units
//   file=main_panel.bmp        ; background, stretched to the design size
//   background_color=58,62,66  ; behind the gauges, where the bitmap is black
//   position=0                 ; pop-up place: 0 top left to 8 bottom right
//   window_pos=0.1,0.1         ; or place and size in fractions of the screen
//   window_size=0.5,0.5
//   visible=1                  ; shown at start
//   ident=0                    ; the number gauges open, close and toggle it by
//   zorder=1                   ; stacking of pop-ups
//   nomenu=1                   ; not listed in the window menu
//   gauge00=FlightInstruments!Asi, 160, 20, 207  ; Module!Gauge, x, y[, w[, h]]
//
// A gauge without a width takes its default width in millimetres as design
// units; without a height, its background bitmap's proportions. `size_mm=W`
// alone takes the height from the window's background bitmap. Gauges are drawn
// in file order, later ones on top. The bench draws a window at one pixel per
// design unit. Window00 without an ident is the main window, ident 0; the main
// window is the one with ident 0, else the first.
//
// What the simulator loads, the reader reads: an ident may be a word
// (`ident=RADIO_STACK_PANEL`), which no gauge can name, as the number the
// simulator gives a word is unknown; an empty `file=` means no bitmap; two
// windows may give the same ident, and the first listed in [Window Titles]
// answers the gauges (`notices` says so, and `check` reports it). Each window
// gets a key (host/core/windows.h) by which the bench names it.
//
// Other sections and keys (views, virtual cockpit, ...) are kept and listed in
// `ignored`, never refused. Bounds: the file at most kMaxIniFileBytes, a line
// at most kMaxIniLineBytes, windows 00 to 99, gauge numbers 00 to 999, window
// sizes up to kMaxWindowUnits, positions within +-kMaxWindowUnits.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/gauge_name.h"
#include "host/core/windows.h"
#include "host/panel/ini_file.h"
#include "render/canvas.h"

namespace host {

inline constexpr int kMaxWindowNumber = 99;
inline constexpr int kMaxGaugeNumber = 999;
inline constexpr int kMaxWindowUnits = 4096;

struct GaugePlacement {
  GaugeName name;
  int x = 0, y = 0;
  int width = 0;   // 0: the gauge's default width in millimetres
  int height = 0;  // 0: from the gauge's proportions
  int line = 0;
  int number = 0;  // NN of gaugeNN
};

// A place or size in fractions of the screen.
struct ScreenFraction {
  double x = 0, y = 0;
};

struct WindowConfig {
  std::string name;         // the title from [Window Titles]
  std::uint32_t ident = 0;  // the number gauges name it by; 0 when the ident is a word
  std::string ident_word;   // a symbolic ident as written; empty for a number
  WindowKey key = 0;        // ident, or unreachable_window_key(number) if no gauge reaches it
  int ident_line = 0;       // the ident= line (the header's for a main window without one)
  bool main = false;
  int width = 0, height = 0;  // design size; height 0 until taken from the bitmap
  bool shown = false;
  render::Rgba background{48, 52, 56, 255};
  std::vector<GaugePlacement> gauges;
  int line = 0;  // the section header's line

  int number = 0;               // NN of WindowNN
  std::string background_file;  // empty: none
  int position = -1;            // 0 to 8; -1 not given
  std::optional<ScreenFraction> window_pos, window_size;
  int zorder = 0;
  bool nomenu = false;

  // The ident as the file gives it: the number or the word.
  std::string ident_text() const { return ident_word.empty() ? std::to_string(ident) : ident_word; }
  // "Window01 'Radio Stack'", for messages.
  std::string label() const;
};

// A line or section the bench keeps but does not use.
struct IgnoredEntry {
  int line = 0;
  std::string text;
};

// Something the reader took in that a user should hear of (a repeated ident).
struct ConfigNotice {
  int line = 0;
  std::string text;
};

struct PanelConfig {
  std::string source;  // file name, for messages
  std::string folder;  // the panel folder: background bitmaps and modules; empty: none
  // Module name -> folder relative to the gauges folder, where a module is not
  // taken from the panel folder or the gauges folder (the bench's built-in
  // configurations only).
  std::map<std::string, std::string> module_folders;
  std::vector<WindowConfig> windows;
  std::vector<IgnoredEntry> ignored;
  std::vector<ConfigNotice> notices;
  IniFile file;  // every line as read

  const WindowConfig& main_window() const;
  const WindowConfig* window(WindowKey key) const;
  WindowConfig* window(WindowKey key);
};

// Gives each window its key: its ident if it is a number no window before it
// in the list took, else unreachable_window_key(number). Returns a notice for
// each window whose number another window answers.
std::vector<ConfigNotice> assign_window_keys(std::vector<WindowConfig>& windows);
// Writes each notice as "SOURCE:LINE: note: TEXT".
void report_notices(const PanelConfig& config, std::ostream& out);

// A placed gauge's size in design units: the width given or the default
// width in millimetres, the height given or from the native proportions.
struct GaugeSize {
  int width = 0, height = 0;
};
GaugeSize placed_gauge_size(const GaugePlacement& p, std::uint32_t default_width_mm,
                            int native_width, int native_height);

// Parses a configuration; throws HostError "<source>:<line>: ..." on any fault.
// Windows given as size_mm=W alone keep height 0 (see resolve_window_heights).
PanelConfig parse_panel_config(std::istream& in, const std::string& source);
PanelConfig parse_panel_config_text(std::string_view text, const std::string& source);
// Reads PATH (bounded), parses it, takes the folder from the path and the
// missing heights from the background bitmaps.
PanelConfig load_panel_config(const std::string& path);
// Heights of windows given as size_mm=W, from their bitmaps in config.folder.
void resolve_window_heights(PanelConfig& config);

// "default" and "no-tach" name the shipped panel folders beside the gauges
// folder (GAUGES/../aircraft/panel and panel-no-tach, as in a build folder and
// in dist/); any other text is a path to a panel.cfg.
std::string shipped_panel_path(const std::string& name, const std::string& gauges_dir);
std::string default_gauges_dir();  // host/core/host.h
PanelConfig panel_config_named(const std::string& name_or_path,
                               const std::string& gauges_dir = default_gauges_dir());

}  // namespace host
