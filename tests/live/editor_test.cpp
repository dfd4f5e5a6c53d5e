// Arranging a panel: edits, undo and redo, refused edits, and saving to the
// file with everything else as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "editor/arrangement.h"
#include "editor/panel_editor.h"
#include "frame/sim_vars.h"
#include "host/panel/panel_cfg_writer.h"
#include "host/panel/panel_files.h"
#include "picture_reader.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace live;
using namespace editor;

class ArrangementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(PANEL_FIXTURE_DIR "/arranged_panel/panel.cfg", path_);
    original_ = read(path_);
  }
  static std::string read(const std::string& path) {
    return host::read_bounded_file(path, 1 << 20, "test");
  }
  // Parses and applies a message as the live panel does.
  std::optional<std::string> edit(Arrangement& a, const std::string& text) {
    const ParsedEdit p = parse_edit(text, a.rules({{"RadioStack", "RadioAdf"}}));
    if (!p.ok) return p.error;
    return a.apply(p.edit);
  }
  test_support::TestFolder folder_{"arrangement"};
  std::string path_ = (folder_.path() / "panel.cfg").string();
  std::string original_;
};

TEST_F(ArrangementTest, UndoAndRedoEveryEditAndRefuseBadOnes) {
  Arrangement a(host::load_panel_config(path_), path_);
  auto gauges = [&]() -> const auto& { return a.current().windows[0].gauges; };
  EXPECT_EQ(edit(a, "edit undo"), "nothing to undo");
  ASSERT_EQ(edit(a, "edit move 0 1 300 40"), std::nullopt);
  ASSERT_EQ(edit(a, "edit resize 0 1 90 80"), std::nullopt);
  ASSERT_EQ(edit(a, "edit add 0 5 300 RadioStack!RadioAdf"), std::nullopt);
  ASSERT_EQ(edit(a, "edit remove 0 0"), std::nullopt);
  ASSERT_EQ(edit(a, "edit window-add 77 300 150 Fuel"), std::nullopt);
  ASSERT_EQ(a.current().windows.size(), 3u);
  EXPECT_EQ(a.current().windows[2].number, 2);
  ASSERT_EQ(gauges().size(), 3u);
  EXPECT_EQ(gauges()[0].x, 300);
  EXPECT_EQ(gauges()[0].width, 90);
  EXPECT_EQ(gauges()[2].name.gauge, "RadioAdf");

  // A refused edit changes nothing, and leaves the undo history as it was.
  const host::PanelConfig before = a.current();
  EXPECT_NE(edit(a, "edit move 0 9 1 1"), std::nullopt);
  EXPECT_NE(edit(a, "edit window-add 77 10 10 Again"), std::nullopt);
  EXPECT_EQ(a.current().windows.size(), before.windows.size());
  EXPECT_EQ(host::panel_config_text(before, a.current()), host::panel_config_text(before, before));

  for (int i = 0; i < 5; ++i) ASSERT_EQ(edit(a, "edit undo"), std::nullopt);
  EXPECT_EQ(edit(a, "edit undo"), "nothing to undo");
  EXPECT_EQ(a.current().windows.size(), 2u);
  EXPECT_EQ(gauges()[1].x, 220) << "the old position is back";
  ASSERT_EQ(edit(a, "edit redo"), std::nullopt);
  EXPECT_EQ(gauges()[1].x, 300);
  ASSERT_EQ(edit(a, "edit move 0 1 10 10"), std::nullopt);
  EXPECT_EQ(edit(a, "edit redo"), "nothing to redo") << "a new edit ends the redo history";
}

TEST_F(ArrangementTest, SaveWritesTheEditsAndKeepsTheRestOfTheFile) {
  Arrangement a(host::load_panel_config(path_), path_);
  ASSERT_EQ(edit(a, "edit move 1012 0 20 30"), std::nullopt);
  ASSERT_EQ(edit(a, "edit save"), std::nullopt);
  EXPECT_FALSE(a.unsaved());
  std::string expected = original_;
  const std::string from = "gauge00=RadioStack!radioMain, 10, 10, 360";
  expected.replace(expected.find(from), from.size(), "gauge00=RadioStack!radioMain, 20, 30, 360");
  EXPECT_EQ(read(path_), expected);
  EXPECT_EQ(read(path_ + ".bak"), original_);

  // Undo after a save, and save again: the file is back as it was.
  ASSERT_EQ(edit(a, "edit undo"), std::nullopt);
  ASSERT_EQ(edit(a, "edit save"), std::nullopt);
  EXPECT_EQ(read(path_), original_);
}

// A panel file served in edit mode: the live panel, with the editor taking
// its edit messages, as `serve --edit` wires them.
struct EditedPanel {
  explicit EditedPanel(const std::string& path)
      : config(host::load_panel_config(path)),
        placed(std::make_unique<host::Panel>(host, config)),
        live(*placed, {}),
        editor(host, live, std::move(placed), Arrangement(config, path)) {}
  host::Host host;
  host::PanelConfig config;
  std::unique_ptr<host::Panel> placed;  // handed to the editor
  LivePanel live;
  PanelEditor editor;
};

// Edit mode through the live panel, as the server drives it: a move is taken
// by the running panel and every tab is sent the arrangement after the
// frame's check; a tab asks for the arrangement when it likes; a refused
// edit gets an error and changes nothing.
TEST_F(ArrangementTest, EditsReachTheLivePanelAndItsTabs) {
  EditedPanel edited(path_);
  LivePanel& live = edited.live;
  const TabId tab = live.connect();
  double now = 0;
  auto texts = [&] {
    live.frame(now += 1.0 / 60);
    std::vector<std::string> out;
    for (const Outgoing& o : live.take_outgoing())
      if (!o.binary) out.push_back(o.bytes());
    return out;
  };
  auto has = [](const std::vector<std::string>& list, const std::string& part) {
    for (const std::string& t : list)
      if (t.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(texts(), "\"editable\":true"));

  EXPECT_EQ(live.receive(tab, "edit move 0 1 300 40", now), std::nullopt);
  EXPECT_EQ(live.panel().config().windows[0].gauges[1].x, 300) << "the panel follows the edit";
  const std::vector<std::string> after_edit = texts();
  EXPECT_TRUE(has(after_edit, "{\"name\":\"FlightInstruments!Altimetro\",\"x\":300,\"y\":40"));
  EXPECT_FALSE(has(after_edit, "\"type\":\"panel\"")) << "a move sends no new panel at once";
  EXPECT_EQ(live.receive(tab, "edit state", now), std::nullopt);
  const std::vector<std::string> state = texts();
  EXPECT_TRUE(has(state, "{\"name\":\"FlightInstruments!Altimetro\",\"x\":300,\"y\":40"));
  EXPECT_TRUE(has(state, "\"palette\":[{\"name\":"));
  EXPECT_TRUE(has(state, "\"findings\":["));

  EXPECT_NE(live.receive(tab, "edit move 0 1 300 400", now), std::nullopt);
  EXPECT_TRUE(has(texts(), "outside window 0"));
  EXPECT_EQ(live.panel().config().windows[0].gauges[1].y, 40);
  EXPECT_EQ(read(path_), original_) << "nothing is written before Save";
}

// A window's background: its colour and its bitmap from the panel folder,
// written to the file and undone like any other edit; a bitmap that cannot
// be read is refused. Windows open on the page stay open across edits.
TEST_F(ArrangementTest, WindowBackgroundsAreEditsAndOpenWindowsStayOpen) {
  fs::copy_file(PANEL_FIXTURE_DIR "/arranged_panel/wall.bmp", folder_.path() / "wall.bmp");
  EditedPanel edited(path_);
  LivePanel& live = edited.live;
  const TabId tab = live.connect();
  auto radio_window = [&] { return live.panel().config().window(1012); };
  const double now = 0;
  ASSERT_EQ(live.receive(tab, "open 1012", now), std::nullopt);
  live.frame(now);  // a tab's input is carried out at the start of a frame
  ASSERT_EQ(live.receive(tab, "edit window-background 1012 wall.bmp", now), std::nullopt);
  EXPECT_NE(live.panel().background(*radio_window()), nullptr);
  EXPECT_TRUE(edited.host.windows().is_shown(1012)) << "the pop-up is still open";
  const auto refused = live.receive(tab, "edit window-background 1012 missing.bmp", now);
  ASSERT_NE(refused, std::nullopt);
  EXPECT_NE(refused->find("missing.bmp"), std::string::npos) << *refused;
  EXPECT_EQ(radio_window()->background_file, "wall.bmp");
  EXPECT_TRUE(edited.host.windows().is_shown(1012)) << "still open after a refused edit";
  ASSERT_EQ(live.receive(tab, "edit window-background 0 12 34 56", now), std::nullopt);
  ASSERT_EQ(live.receive(tab, "close 1012", now), std::nullopt);
  live.frame(now);
  ASSERT_EQ(live.receive(tab, "edit window-visible 1012 1", now), std::nullopt);
  EXPECT_FALSE(edited.host.windows().is_shown(1012)) << "a window closed on the page stays closed";

  ASSERT_EQ(live.receive(tab, "edit save", now), std::nullopt);
  std::string expected = original_;
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"background_color=58,62,66",
                                            "background_color=12,34,56"},
        {"visible=0\nident=1012\n", "visible=1\nident=1012\nfile=wall.bmp\n"}})
    expected.replace(expected.find(from), from.size(), to);
  EXPECT_EQ(read(path_), expected);

  for (int i = 0; i < 3; ++i) ASSERT_EQ(live.receive(tab, "edit undo", now), std::nullopt);
  EXPECT_EQ(live.panel().background(*radio_window()), nullptr);
  ASSERT_EQ(live.receive(tab, "edit save", now), std::nullopt);
  EXPECT_EQ(read(path_), original_);
}

// The history keeps the last kMaxUndoEdits edits: older ones can no longer
// be undone, and undo and redo through all that is kept are exact.
TEST_F(ArrangementTest, TheUndoHistoryKeepsTheLastThousandEdits) {
  const host::PanelConfig loaded = host::load_panel_config(path_);
  Arrangement a(loaded, path_);
  const std::size_t extra = 200;
  std::vector<std::string> states;  // the file's text after each edit
  for (std::size_t i = 0; i < kMaxUndoEdits + extra; ++i) {
    const std::string move =
        "edit move 0 1 " + std::to_string(i % 400) + " " + std::to_string(i % 150);
    ASSERT_EQ(edit(a, move), std::nullopt);
    states.push_back(host::panel_config_text(loaded, a.current()));
  }
  EXPECT_EQ(a.undo_count(), kMaxUndoEdits);
  for (std::size_t i = kMaxUndoEdits + extra - 1; i-- > extra - 1;) {
    ASSERT_EQ(edit(a, "edit undo"), std::nullopt);
    ASSERT_EQ(host::panel_config_text(loaded, a.current()), states[i]) << "undone to edit " << i;
  }
  EXPECT_EQ(edit(a, "edit undo"), "nothing to undo");
  for (std::size_t i = extra; i < kMaxUndoEdits + extra; ++i) {
    ASSERT_EQ(edit(a, "edit redo"), std::nullopt);
    ASSERT_EQ(host::panel_config_text(loaded, a.current()), states[i]) << "redone to edit " << i;
  }
}

// Every kind of edit, undone and redone one by one: each step gives back
// exactly the arrangement it had, in the file's own text.
TEST_F(ArrangementTest, UndoAndRedoGiveBackEachArrangementExactly) {
  const host::PanelConfig loaded = host::load_panel_config(path_);
  Arrangement a(loaded, path_);
  const char* edits[] = {"edit move 0 1 300 40",
                         "edit resize 0 1 90 80",
                         "edit add 0 5 300 RadioStack!RadioAdf",
                         "edit remove 0 0",
                         "edit window-size 1012 300 300",
                         "edit window-visible 1012 1",
                         "edit window-position 1012 2",
                         "edit window-background 0 1 2 3",
                         "edit window-add 77 300 150 Fuel",
                         "edit add 77 10 10 RadioStack!RadioAdf",
                         "edit move 77 0 20 30",
                         "edit remove 1012 0"};
  std::vector<std::string> states{host::panel_config_text(loaded, a.current())};
  for (const char* e : edits) {
    ASSERT_EQ(edit(a, e), std::nullopt) << e;
    states.push_back(host::panel_config_text(loaded, a.current()));
  }
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_EQ(edit(a, "edit undo"), std::nullopt);
    EXPECT_EQ(host::panel_config_text(loaded, a.current()), states[i]) << "undoing " << edits[i];
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_EQ(edit(a, "edit redo"), std::nullopt);
    EXPECT_EQ(host::panel_config_text(loaded, a.current()), states[i])
        << "redoing " << edits[i - 1];
  }
}

// Held arrow keys: many nudges reach the bench within one frame. The running
// panel takes each in place (it is not placed again, and the tab is sent no
// new panel), the check runs once after them, and the tab is sent one
// arrangement with the gauge where the last nudge left it; its picture,
// redrawn where the gauge was and is, stays that of a full drawing.
TEST_F(ArrangementTest, ManyNudgesInOneFrameRunTheCheckOnce) {
  EditedPanel edited(path_);
  LivePanel& live = edited.live;
  const TabId tab = live.connect();
  double now = 0;
  render::Image main_window;  // the tab's, at 100%
  struct Frame {
    int arrangements = 0, panels = 0;
    std::vector<std::string> texts;
  };
  // A frame, its pictures taken at once as by a page that keeps up.
  auto frame = [&] {
    live.frame(now += 1.0 / 60);
    Frame got;
    for (const Outgoing& o : live.take_outgoing()) {
      if (!o.binary) {
        got.texts.push_back(o.bytes());
        got.panels += o.bytes().find("\"type\":\"panel\"") != std::string::npos;
        got.arrangements += o.bytes().find("\"type\":\"arrangement\"") != std::string::npos;
        continue;
      }
      const auto picture = picture_test::read_picture(o.bytes());
      EXPECT_TRUE(picture);
      if (!picture) continue;
      for (const picture_test::ReadPatch& p : picture->patches) {
        if (p.ident != 0) continue;
        if (main_window.empty()) main_window = render::Image(p.pixels.width(), p.pixels.height());
        for (int row = 0; row < p.pixels.height(); ++row)
          std::memcpy(main_window.row(p.y + row) + p.x * 4, p.pixels.row(row),
                      std::size_t(p.pixels.width()) * 4);
      }
      EXPECT_EQ(live.receive(o.tab, "took " + std::to_string(picture->serial), now), std::nullopt);
    }
    return got;
  };
  frame();
  const host::Panel* running = &live.panel();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    const long long checks = edited.editor.checks();
    for (int i = 1; i <= 20; ++i)
      ASSERT_EQ(
          live.receive(tab, "edit move 0 1 " + std::to_string(220 + round * 20 + i) + " 20", now),
          std::nullopt);
    const Frame got = frame();
    EXPECT_EQ(edited.editor.checks(), checks + 1);
    EXPECT_EQ(&live.panel(), running) << "the panel is not placed again";
    EXPECT_EQ(got.arrangements, 1);
    EXPECT_EQ(got.panels, 0);
    bool at_last_nudge = false;
    for (const std::string& t : got.texts)
      at_last_nudge |= t.find("{\"name\":\"FlightInstruments!Altimetro\",\"x\":" +
                              std::to_string(240 + round * 20) + ",\"y\":20") != std::string::npos;
    EXPECT_TRUE(at_last_nudge);
    EXPECT_TRUE(main_window == live.panel().render_window(0)) << "the tab's picture is whole";
  }
  // A save sends the tabs the panel again: its mouse areas where the gauges are.
  ASSERT_EQ(live.receive(tab, "edit save", now), std::nullopt);
  EXPECT_EQ(frame().panels, 1);
}

}  // namespace

// Edit mode keeps the panel flying: a lever whose drag handler sends key
// events moves, though the check's own host lives beside the panel's.
TEST(EditModePanel, ALeverDraggedWhileArrangingMoves) {
  EditedPanel edited(host::panel_config_named("default").source);
  LivePanel& live = edited.live;
  const TabId tab = live.connect();
  double now = 0;
  live.frame(now);
  EXPECT_EQ(live.receive(tab, "open 10", now), std::nullopt);
  live.frame(now += 1.0 / 60);
  edited.host.sim().set(gauge::var::kThrottleLever, 12500);
  EXPECT_EQ(live.receive(tab, "press 10 125 240", now), std::nullopt);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(live.receive(tab, "drag 125 " + std::to_string(240 - 8 * i), now), std::nullopt);
    live.frame(now += 1.0 / 60);
  }
  EXPECT_EQ(live.receive(tab, "release", now), std::nullopt);
  EXPECT_GT(edited.host.sim().get(gauge::var::kThrottleLever), 12500);
}
