// Edits of the panel's arrangement, from the page's edit mode: messages of
// the page protocol (protocol.h). Each is one line of ASCII words after
// "edit", checked against the panel being edited before anything acts on it:
//
//   edit move IDENT INDEX X Y            gauge INDEX of window IDENT to X, Y
//   edit resize IDENT INDEX W H          its size in design units
//   edit add IDENT X Y MODULE!GAUGE      a gauge at its default size (the name may hold blanks)
//   edit remove IDENT INDEX
//   edit window-add IDENT W H TITLE      a new window, hidden at start
//   edit window-size IDENT W H
//   edit window-visible IDENT 0|1        shown at start
//   edit window-position IDENT P         0 top left to 8 bottom right
//   edit window-background IDENT R G B   the colour behind the gauges
//   edit window-background IDENT FILE    a bitmap of the panel folder (FILE.bmp), or none
//   edit undo | edit redo | edit save
//   edit state                           asks for the arrangement message
//
// Positions lie within the window; sizes are positive and at most the window's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/gauge_name.h"
#include "live/protocol.h"

namespace editor {

struct MoveGaugeEdit {
  host::WindowKey ident = 0;
  std::size_t index = 0;
  int x = 0, y = 0;
};
struct ResizeGaugeEdit {
  host::WindowKey ident = 0;
  std::size_t index = 0;
  int width = 0, height = 0;
};
struct AddGaugeEdit {
  host::WindowKey ident = 0;
  int x = 0, y = 0;
  host::GaugeName gauge;
};
struct RemoveGaugeEdit {
  host::WindowKey ident = 0;
  std::size_t index = 0;
};
struct AddWindowEdit {
  std::uint32_t ident = 0;  // the new window's ident, also its key
  int width = 0, height = 0;
  std::string title;
};
struct WindowSizeEdit {
  host::WindowKey ident = 0;
  int width = 0, height = 0;
};
struct WindowVisibleEdit {
  host::WindowKey ident = 0;
  bool visible = false;
};
struct WindowPositionEdit {
  host::WindowKey ident = 0;
  int position = 0;
};
struct WindowBackgroundEdit {
  host::WindowKey ident = 0;
  int red = 0, green = 0, blue = 0;
};
// An empty file: the window has no bitmap.
struct WindowBitmapEdit {
  host::WindowKey ident = 0;
  std::string file;
};
struct UndoEdit {};
struct RedoEdit {};
struct SaveEdit {};

using EditMessage =
    std::variant<MoveGaugeEdit, ResizeGaugeEdit, AddGaugeEdit, RemoveGaugeEdit, AddWindowEdit,
                 WindowSizeEdit, WindowVisibleEdit, WindowPositionEdit, WindowBackgroundEdit,
                 WindowBitmapEdit, UndoEdit, RedoEdit, SaveEdit>;

// What may be edited.
struct EditableWindow {
  host::WindowKey ident = 0;
  int width = 0, height = 0;
  std::size_t gauges = 0;
};
struct EditRules {
  std::vector<EditableWindow> windows;
  std::vector<host::GaugeName> gauges;  // every gauge of every loaded module
  int max_window_units = 4096;
};

struct ParsedEdit {
  bool ok = false;
  EditMessage edit;
  std::string error;  // one line naming the fault, when not ok
};

ParsedEdit parse_edit(std::string_view bytes, const EditRules& rules);

}  // namespace editor
