// Panel files written the way real aircraft ship them (words for idents, an
// empty file=, a repeated ident, keys in any case, comments and sections the
// bench does not draw): each is read, drawn, served and checked, and an
// editor save changes only the line that was edited.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor/arrangement.h"
#include "host/panel/panel.h"
#include "host/panel/panel_check.h"
#include "host/panel/panel_files.h"
#include "live/live_panel.h"
#include "picture_reader.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

struct ExpectedFinding {
  bool problem = false;
  int line = 0;
  std::string says;  // a part of its text
};

struct PanelFileCase {
  const char* folder;  // under tests/fixtures/real_panels
  std::vector<ExpectedFinding> findings;
  // A window hidden at start, opened from the page's window menu.
  const char* opened_from_menu;
  // A gauge move in a window, and the one line the save changes.
  const char* moved_in;
  const char* move;  // "INDEX X Y"
  int edited_line;
  const char* edited_text;
};

const PanelFileCase kCases[] = {
    {.folder = "symbolic_idents",
     .findings = {{false, 12, "ignored: window_size_ratio=1.000"},
                  {false, 14,
                   "cannot be reached by gauges that open, close or toggle windows by number: "
                   "Window00 'Main Panel' (MAIN_PANEL), Window01 'Radio Stack' "
                   "(RADIO_STACK_PANEL), Window02 'GPS' (GPS_PANEL)"},
                  {false, 19, "Window01 'Radio Stack' (ident RADIO_STACK_PANEL): no gauge opens"},
                  {false, 26, "ignored: alpha_blend=0.85"},
                  {true, 27, "window ident 1012 is toggled by RadioStack!radioMain"},
                  {true, 29, "Window02 'GPS' (ident GPS_PANEL) can never be shown"},
                  {false, 35, "ignored: [Views]"},
                  {false, 38, "ignored: [Vcockpit01]"},
                  {false, 44, "ignored: [Default View]"}},
     .opened_from_menu = "Radio Stack",
     .moved_in = "Radio Stack",
     .move = "0 30 40",
     .edited_line = 27,
     .edited_text = "gauge00=RadioStack!radioMain, 30, 40, 180"},
    {.folder = "empty_file",
     .findings = {{false, 13, "Window01 'Side wall' (ident 15): no gauge opens it"},
                  {false, 20, "Window02 'Clock' (ident 16): no gauge opens it"}},
     .opened_from_menu = "Side wall",
     .moved_in = "Clock",
     .move = "0 5 6",
     .edited_line = 25,
     .edited_text = "gauge00=FlightInstrumentsVfr!Clock, 5, 6, 126"},
    {.folder = "repeated_ident",
     .findings = {{false, 19, "Window02 'Radio stack (copy)' (ident 1012): no gauge opens it"},
                  {true, 22,
                   "ident 1012 of Window02 'Radio stack (copy)' (line 22) is also the ident of "
                   "Window01 'Radio stack' (line 16)"}},
     .opened_from_menu = "Radio stack (copy)",
     .moved_in = "Radio stack (copy)",
     .move = "0 12 14",
     .edited_line = 23,
     .edited_text = "gauge00=RadioStack!radioMain, 12, 14, 360"},
};

void PrintTo(const PanelFileCase& c, std::ostream* out) { *out << c.folder; }

std::string fixture(const PanelFileCase& c) {
  return std::string(PANEL_FIXTURE_DIR "/real_panels/") + c.folder + "/panel.cfg";
}

const host::WindowConfig& titled(const host::PanelConfig& config, const std::string& title) {
  for (const host::WindowConfig& w : config.windows)
    if (w.name == title) return w;
  throw std::runtime_error("no window titled " + title);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class RealPanelFiles : public ::testing::TestWithParam<PanelFileCase> {};

TEST_P(RealPanelFiles, AreReadDrawnServedCheckedAndSavedLineForLine) {
  const PanelFileCase& c = GetParam();
  const host::PanelConfig config = host::load_panel_config(fixture(c));

  // Every window has a key of its own.
  std::set<host::WindowKey> keys;
  for (const host::WindowConfig& w : config.windows) keys.insert(w.key);
  EXPECT_EQ(keys.size(), config.windows.size());

  // The findings of check, at their lines.
  const std::vector<host::CheckFinding> found =
      host::check_panel(config, host::default_gauges_dir());
  std::string all;
  for (const host::CheckFinding& f : found)
    all += std::to_string(f.line) + (f.problem ? " problem: " : " note: ") + f.text + "\n";
  ASSERT_EQ(found.size(), c.findings.size()) << all;
  for (const ExpectedFinding& e : c.findings) {
    bool seen = false;
    for (const host::CheckFinding& f : found)
      seen = seen || (f.problem == e.problem && f.line == e.line &&
                      f.text.find(e.says) != std::string::npos);
    EXPECT_TRUE(seen) << e.line << ": " << e.says << "\n" << all;
  }

  // Drawn: every window at its size; without a bitmap, the background
  // colour shows where no gauge is (the bottom right corner here).
  host::Host host;
  host::Panel panel(host, config);
  panel.frame({.scope = host::FrameScope::kEveryWindow});
  for (const host::WindowConfig& w : config.windows) {
    const render::Image image = panel.render_window(w.key);
    ASSERT_EQ(image.width(), w.width) << w.label();
    ASSERT_EQ(image.height(), w.height) << w.label();
    if (w.background_file.empty()) {
      const std::uint8_t* corner = image.row(w.height - 1) + (w.width - 1) * 4;
      EXPECT_EQ((render::Rgba{corner[0], corner[1], corner[2], corner[3]}), w.background)
          << w.label();
    }
  }

  // Served: the page lists every window, and one that only the window menu
  // reaches opens and is sent whole.
  live::LivePanel served(panel, {});
  const live::TabId tab = served.connect();
  served.frame(0);
  std::set<host::WindowKey> listed;
  // Each picture is taken at once, as a page that keeps up takes it.
  auto take = [&](const live::Outgoing& o) {
    const auto picture = picture_test::read_picture(o.bytes());
    EXPECT_TRUE(picture);
    if (picture) {
      EXPECT_FALSE(served.receive(o.tab, "took " + std::to_string(picture->serial), 0));
    }
    return picture;
  };
  for (const live::Outgoing& o : served.take_outgoing()) {
    if (o.binary) {
      take(o);
      continue;
    }
    const nlohmann::json m = nlohmann::json::parse(o.bytes());
    if (m["type"] == "panel")
      for (const auto& w : m["windows"]) listed.insert(w["ident"].get<host::WindowKey>());
  }
  EXPECT_EQ(listed, keys);
  const host::WindowConfig& menu_window = titled(config, c.opened_from_menu);
  ASSERT_FALSE(panel.shown_windows().count(menu_window.key));
  EXPECT_EQ(served.receive(tab, "open " + std::to_string(menu_window.key), 0), std::nullopt);
  served.frame(1.0 / 60);
  bool drawn = false;
  for (const live::Outgoing& o : served.take_outgoing())
    if (o.binary)
      if (const auto picture = take(o))
        for (const picture_test::ReadPatch& p : picture->patches)
          drawn = drawn || (p.ident == menu_window.key && p.pixels.width() == menu_window.width);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(panel.shown_windows().count(menu_window.key));

  // Saved: only the edited line changes.
  test_support::TestFolder folder("real_panel");
  const std::string path = (folder.path() / "panel.cfg").string();
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(fixture(c)).parent_path()))
    fs::copy_file(e.path(), folder.path() / e.path().filename());
  const std::string before = host::read_bounded_file(path, 1 << 20, "test");
  editor::Arrangement arrangement(host::load_panel_config(path), path);
  const editor::ParsedEdit move = editor::parse_edit(
      "edit move " + std::to_string(titled(config, c.moved_in).key) + " " + c.move,
      arrangement.rules({}));
  ASSERT_TRUE(move.ok) << move.error;
  ASSERT_EQ(arrangement.apply(move.edit), std::nullopt);
  ASSERT_EQ(arrangement.apply(editor::SaveEdit{}), std::nullopt);
  std::vector<std::string> expected = lines_of(before);
  ASSERT_GE(expected.size(), std::size_t(c.edited_line));
  expected[c.edited_line - 1] = c.edited_text;
  EXPECT_EQ(lines_of(host::read_bounded_file(path, 1 << 20, "test")), expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealPanelFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.folder); });

// Of two windows with one ident, the first listed answers the gauges; the
// bench says so when it reads the file.
TEST(RealPanelFiles, TheFirstWindowOfARepeatedIdentAnswersTheGauges) {
  const host::PanelConfig config =
      host::load_panel_config(PANEL_FIXTURE_DIR "/real_panels/repeated_ident/panel.cfg");
  std::ostringstream said;
  host::report_notices(config, said);
  EXPECT_NE(said.str().find(":22: note: ident 1012 of Window02 'Radio stack (copy)' is also the "
                            "ident of Window01 'Radio stack' (line 16): gauges that open, close "
                            "or toggle 1012 reach Window01 'Radio stack'"),
            std::string::npos)
      << said.str();

  host::Host host;
  host::Panel panel(host, config);
  const host::WindowKey first = titled(config, "Radio stack").key;
  const host::WindowKey copy = titled(config, "Radio stack (copy)").key;
  EXPECT_EQ(first, 1012u);
  EXPECT_GE(copy, host::kFirstUnreachableWindowKey);
  host.on_window_toggle(1012);  // as radioMain's window area calls it
  EXPECT_EQ(panel.shown_windows(), (std::set<host::WindowKey>{0, first}));
  host.on_window_close(1012);
  panel.run(host::OpenWindowCommand{copy});
  EXPECT_EQ(panel.shown_windows(), (std::set<host::WindowKey>{0, copy}));
}

// A word names a window but never matches a number: gauges that pass any
// number reach none of the windows with words for idents.
TEST(RealPanelFiles, NoNumberAGaugePassesReachesAWindowWithAWordForItsIdent) {
  const host::PanelConfig config =
      host::load_panel_config(PANEL_FIXTURE_DIR "/real_panels/symbolic_idents/panel.cfg");
  const host::WindowConfig& stack = titled(config, "Radio Stack");
  EXPECT_EQ(stack.ident_text(), "RADIO_STACK_PANEL");
  EXPECT_TRUE(config.main_window().name == "Main Panel");
  host::Host host;
  host::Panel panel(host, config);
  for (std::uint32_t ident : {0u, 1u, 0xFFFFFFFFu, static_cast<std::uint32_t>(stack.key)})
    host.on_window_open(ident);
  EXPECT_FALSE(panel.shown_windows().count(stack.key));
  EXPECT_FALSE(panel.shown_windows().count(titled(config, "GPS").key));
}

}  // namespace
