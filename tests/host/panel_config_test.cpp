// The panel.cfg reader: every key it uses, comments and case, optional fields,
// each error with its line, the lines kept for writing the file back, and
// hostile files that must end in an error or a clean read.
#include "host/panel/panel_config.h"

#include <gtest/gtest.h>

#include <string>

#include "host/core/host.h"

namespace {

using host::PanelConfig;
using host::parse_panel_config_text;

constexpr const char* kFull =
    "; a panel of two windows\n"
    "[window titles]\n"
    "WINDOW00=Main Panel   // the main one\n"
    "Window01=Radio Stack\n"
    "\n"
    "[WINDOW00]\n"
    "Size_MM=1400,800\n"
    "file=main_panel.bmp\n"
    "background_color=58, 62, 66\n"
    "visible=1\n"
    "gauge00=FlightInstruments!Asi, 160, 20, 207\n"
    "GAUGE01=EngineSwitches!Engine primer,665,690,100,90 ; a blank in the name\n"
    "gauge02=NavInstruments!Clock, 20, 40\n"
    "\n"
    "[Window01]\n"
    "size_mm=620\n"
    "file=radio.bmp\n"
    "position=7\n"
    "window_pos=0.25,0.5\n"
    "window_size=0.5,1\n"
    "visible=0\n"
    "ident=1012\n"
    "zorder=3\n"
    "nomenu=1\n"
    "gauge10=RadioStack!radioMain, -5, 145\n"
    "\n"
    "[Views]\n"
    "eyepoint=-2.5, -0.8, 1.2\n"
    "[Vcockpit01]\n"
    "file=vc.bmp\n";

// A window's line is its section header's line (6 here), while each gauge's line is that of its
// own key.
TEST(PanelConfigReader, ReadsEveryKeyWithCommentsCaseAndOptionalFields) {
  const PanelConfig c = parse_panel_config_text(kFull, "t.cfg");
  ASSERT_EQ(c.windows.size(), 2u);
  const host::WindowConfig& main = c.windows[0];
  EXPECT_EQ(main.name, "Main Panel");
  EXPECT_EQ(main.number, 0);
  EXPECT_EQ(main.ident, 0u) << "Window00 without ident is the main panel";
  EXPECT_TRUE(main.main);
  EXPECT_EQ(main.line, 6);
  EXPECT_EQ(main.width, 1400);
  EXPECT_EQ(main.height, 800);
  EXPECT_EQ(main.background_file, "main_panel.bmp");
  EXPECT_EQ(main.background, (render::Rgba{58, 62, 66, 255}));
  EXPECT_TRUE(main.shown);
  EXPECT_EQ(main.position, -1);
  EXPECT_FALSE(main.window_pos.has_value());

  struct Gauge {
    const char* module;
    const char* gauge;
    int x, y, width, height, line, number;
  };
  // Columns are module, gauge, x, y, width, height, line, number; a width or height of 0 is a
  // value the key left out, so gauge00 with only its width 207 has height 0, and number is the
  // digits after "gauge".
  const Gauge main_gauges[] = {
      {"FlightInstruments", "Asi", 160, 20, 207, 0, 11, 0},
      {"EngineSwitches", "Engine primer", 665, 690, 100, 90, 12, 1},
      {"NavInstruments", "Clock", 20, 40, 0, 0, 13, 2},  // default width, proportional height
  };
  ASSERT_EQ(main.gauges.size(), std::size(main_gauges));
  for (std::size_t i = 0; i < main.gauges.size(); ++i) {
    const host::GaugePlacement& g = main.gauges[i];
    const Gauge& e = main_gauges[i];
    EXPECT_EQ(g.name.module, e.module);
    EXPECT_EQ(g.name.gauge, e.gauge);
    // Comparing as vectors puts all six values of a mismatch into one failure message, tagged with
    // the gauge name.
    EXPECT_EQ((std::vector<int>{g.x, g.y, g.width, g.height, g.line, g.number}),
              (std::vector<int>{e.x, e.y, e.width, e.height, e.line, e.number}))
        << e.gauge;
  }

  const host::WindowConfig& radio = c.windows[1];
  EXPECT_EQ(radio.name, "Radio Stack");
  EXPECT_EQ(radio.ident, 1012u);
  EXPECT_FALSE(radio.main);
  // size_mm=620 gives only a width; that is accepted here because file=radio.bmp names a
  // background, and the error cases show a height-less size_mm without one is rejected.
  EXPECT_EQ(radio.width, 620);
  EXPECT_EQ(radio.height, 0) << "from the bitmap when the file is loaded";
  // The main window, with no position key, reads -1; here 7 lies within the allowed 0 to 8.
  EXPECT_EQ(radio.position, 7);
  ASSERT_TRUE(radio.window_pos && radio.window_size);
  EXPECT_EQ(radio.window_pos->x, 0.25);
  EXPECT_EQ(radio.window_pos->y, 0.5);
  EXPECT_EQ(radio.window_size->x, 0.5);
  EXPECT_EQ(radio.window_size->y, 1.0);
  EXPECT_FALSE(radio.shown);
  EXPECT_EQ(radio.zorder, 3);
  EXPECT_TRUE(radio.nomenu);
  EXPECT_EQ(radio.background, (render::Rgba{48, 52, 56, 255})) << "the bench's default";
  ASSERT_EQ(radio.gauges.size(), 1u);
  EXPECT_EQ(radio.gauges[0].x, -5);
  EXPECT_EQ(radio.gauges[0].number, 10);

  // Sections and keys the bench does not use are kept and listed.
  ASSERT_EQ(c.ignored.size(), 2u);
  // Ignored sections are listed once by their raw header text and line; the keys inside them,
  // eyepoint and file, add no entries, as the count of two shows.
  EXPECT_EQ(c.ignored[0].line, 27);
  EXPECT_EQ(c.ignored[0].text, "[Views]");
  EXPECT_EQ(c.ignored[1].line, 29);
  EXPECT_EQ(c.ignored[1].text, "[Vcockpit01]");
}

TEST(PanelConfigReader, MainWindowIsIdentZeroElseTheFirst) {
  const PanelConfig by_ident = parse_panel_config_text(
      "[Window Titles]\nWindow00=A\nWindow01=B\n[Window00]\nsize_mm=1,1\nident=7\n"
      "[Window01]\nsize_mm=1,1\nident=0\n",
      "t.cfg");
  // ident 0 picks the main window even though Window01 comes after Window00.
  EXPECT_EQ(by_ident.main_window().name, "B");
  // With no ident 0, the main window is the first listed in [Window Titles], Window03 'A', not the
  // lowest number and not the first section.
  const PanelConfig first = parse_panel_config_text(
      "[Window Titles]\nWindow03=A\nWindow01=B\n[Window01]\nsize_mm=1,1\nident=5\n"
      "[Window03]\nsize_mm=1,1\nident=7\n",
      "t.cfg");
  EXPECT_EQ(first.main_window().name, "A");
}

// Joining each section's header and raw lines must give back the input exactly, comments and blank
// lines included.
TEST(PanelConfigReader, KeepsEveryLineForWritingTheFileBack) {
  const PanelConfig c = parse_panel_config_text(kFull, "t.cfg");
  std::string back;
  for (const host::IniSection& s : c.file.sections) {
    if (s.line > 0) back += s.header_text + "\n";
    for (const host::IniLine& l : s.lines) back += l.text + "\n";
  }
  EXPECT_EQ(back, kFull);
  EXPECT_TRUE(c.file.ends_with_newline);

  // CRLF ends with no final newline: the values are read without the '\r', while the raw text
  // keeps it, and the last line is kept with ends_with_newline false.
  const PanelConfig crlf = parse_panel_config_text(
      "[Window Titles]\r\nWindow00=A\r\n[Window00]\r\nsize_mm=3,4\r\nunknown=x", "t.cfg");
  EXPECT_EQ(crlf.windows[0].height, 4);
  EXPECT_EQ(crlf.file.sections.back().lines.back().text, "unknown=x");
  EXPECT_FALSE(crlf.file.ends_with_newline);
  // Index 1, because sections[0] is the headerless part before the first header.
  EXPECT_EQ(crlf.file.sections[1].header_text, "[Window Titles]\r");
}

TEST(PanelConfigReader, ErrorsNameFileLineAndValue) {
  const std::string titles = "[Window Titles]\nWindow00=Main\n";      // lines 1, 2
  const std::string main = titles + "[Window00]\nsize_mm=100,100\n";  // lines 3, 4
  struct Case {
    std::string text;
    std::string message;
  };
  // A missing section is reported at the line that lists it, a missing key at its section's
  // header, and a bad value at its key's line; window numbers appear lowercased, as in
  // 'window100'.
  const Case cases[] = {
      {"[Window00]\nsize_mm=1,1\n", "t.cfg: no [Window Titles] section"},
      {"[Window Titles]\n; none\n", "t.cfg:1: [Window Titles] lists no window"},
      {titles, "t.cfg:2: Window00 'Main' has no [Window00] section"},
      {titles + "[Window00]\nident=0\n", "t.cfg:3: [Window00] has no size_mm"},
      {titles + "[Window00]\nsize_mm=wide,100\n", "t.cfg:4: width 'wide' is not a number"},
      {titles + "[Window00]\nsize_mm=100,0\n", "t.cfg:4: height 0 out of range 1 to 4096"},
      {titles + "[Window00]\nsize_mm=1,2,3\n", "t.cfg:4: expected size_mm=WIDTH[,HEIGHT]"},
      {titles + "[Window00]\nsize_mm=100\n",
       "t.cfg:4: size_mm without a height needs a background"},
      {main + "gauge00=Asi, 1, 2\n", "t.cfg:5: expected gauge00=MODULE!GAUGE"},
      {main + "gauge00=FlightInstruments!Asi\n", "t.cfg:5: gauge00 has no X, Y"},
      {main + "gauge00=FlightInstruments!Asi, 1\n", "t.cfg:5: gauge00 has no X, Y"},
      {main + "gauge00=FlightInstruments!Asi, 1, two\n", "t.cfg:5: y 'two' is not a number"},
      {main + "gauge00=FlightInstruments!Asi, 1, 2, 1.5\n", "t.cfg:5: width '1.5' is not a number"},
      {main + "gauge00=M!G, 1, 2\n\ngauge00=M!H, 3, 4\n",
       "t.cfg:7: gauge00 used twice in [Window00] (first on line 5)"},
      {main + "gauge99999999999=M!G, 1, 2\n",
       "t.cfg:5: gauge number in 'gauge99999999999' out of range"},
      // A word is an ident (a name); what is neither a number nor a word is not.
      {main + "ident=12abc\n", "t.cfg:5: ident '12abc' is not a number"},
      {main + "ident=RADIO-STACK\n", "t.cfg:5: ident 'RADIO-STACK' is not a number"},
      {main + "ident=\n", "t.cfg:5: ident '' is not a number"},
      {main + "ident=-1\n", "t.cfg:5: ident -1 out of range"},
      {main + "visible=yes\n", "t.cfg:5: visible 'yes' is not a number"},
      {main + "position=9\n", "t.cfg:5: position 9 out of range 0 to 8"},
      {main + "background_color=1,2\n", "t.cfg:5: expected background_color=RED,GREEN,BLUE"},
      {main + "background_color=1,2,256\n", "t.cfg:5: blue 256 out of range 0 to 255"},
      {main + "window_pos=0.5,1.5\n", "t.cfg:5: window_pos 1.5 out of range 0 to 1"},
      {main + "size_mm=10,10\n", "t.cfg:5: size_mm given twice in [Window00] (first on line 4)"},
      {"[Window "
       "Titles]\nWindow00=A\nWindow01=B\n[Window00]\nsize_mm=1,1\n[Window01]\nsize_mm=1,1\n",
       "t.cfg:6: [Window01] has no ident"},
      {titles + "Window00=Again\n", "t.cfg:3: Window00 listed twice (first on line 2)"},
      {"[Window Titles]\nWindow100=A\n",
       "t.cfg:2: window number in 'window100' out of range 00 to 99"},
      {main + "[Window00]\nsize_mm=1,1\n",
       "t.cfg:5: section [Window00] appears twice (first on line 3)"},
      {main + "just words\n", "t.cfg:5: expected KEY=VALUE, got 'just words'"},
      {main + "[Window01\n", "t.cfg:5: bad section header '[Window01'"},
      {main + "=5\n", "t.cfg:5: missing key before '='"},
  };
  for (const Case& c : cases) {
    try {
      parse_panel_config_text(c.text, "t.cfg");
      ADD_FAILURE() << "accepted:\n" << c.text;
    } catch (const host::HostError& e) {
      // rfind with position 0 returns 0 only when the expected message is a prefix, so the text
      // after it may vary.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what() << "\nfor:\n" << c.text;
    }
  }
}

// Each ends in an error or a clean read, quickly and without a large allocation.
TEST(PanelConfigReader, HostileFilesEndInAnErrorOrACleanRead) {
  // (i * 73 + 11) % 256 steps through every byte value, NUL and '\n' included, since 73 is odd;
  // only the "t.cfg:" prefix is required, so any error with a location passes.
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 73 + 11) % 256);
  std::string no_nul_binary = "[Window Titles]\n";
  for (int i = 0; i < 4096; ++i) no_nul_binary += static_cast<char>(128 + i % 128);
  std::string many_windows = "[Window Titles]\n";
  for (int i = 0; i < 10000; ++i) many_windows += "Window" + std::to_string(i) + "=W\n";
  std::string many_gauges = "[Window Titles]\nWindow00=A\n[Window00]\nsize_mm=10,10\n";
  // A thousand distinct gauge numbers with small x values must read without error.
  for (int i = 0; i < 1000; ++i)
    many_gauges += "gauge" + std::to_string(i) + "=M!G," + std::to_string(i % 10) + ",0\n";
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // null: reads
  };
  const Case cases[] = {
      {"binary data", binary, "t.cfg:"},
      {"bytes above 127", no_nul_binary, "t.cfg:2: expected KEY=VALUE"},
      {"a 10 MB line", "[Window Titles]\nWindow00=" + std::string(10 << 20, 'x') + "\n",
       "t.cfg: larger than 1048576 bytes"},
      {"a 5000-byte line", "[Window Titles]\nWindow00=" + std::string(5000, 'x') + "\n",
       "t.cfg:2: line longer than 4096 bytes"},
      {"10,000 windows", many_windows, "t.cfg:102: window number in 'window100' out of range"},
      {"gauge99999999999",
       "[Window Titles]\nWindow00=A\n[Window00]\nsize_mm=1,1\ngauge99999999999=M!G,1,1\n",
       "t.cfg:5: gauge number"},
      {"a thousand gauges", many_gauges, nullptr},
      {"no line end at all", "[Window Titles]\nWindow00=A\n[Window00]\nsize_mm=1,1", nullptr},
  };
  // A case with a null message must read without throwing; any other must throw an error starting
  // with its message.
  for (const Case& c : cases) {
    try {
      const PanelConfig config = parse_panel_config_text(c.text, "t.cfg");
      EXPECT_EQ(c.message, nullptr) << c.what << " read";
    } catch (const host::HostError& e) {
      // ASSERT ends the test at the first case that throws where a clean read was expected, since
      // the message check that follows needs a non-null message.
      ASSERT_NE(c.message, nullptr) << c.what << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
