// What the bench sends a tab: texts that any JSON reader takes, whatever
// bytes they carry, and the patch header's exact bytes.
#include "live/bench_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "host/panel/panel.h"
#include "host/panel/panel_files.h"
#include "live/protocol.h"

namespace {

using nlohmann::json;

// The picture header carries a zoom of 400 = 0x0190, written 0x90 0x01, and the serial 0x01020304,
// written 4 3 2 1, so every field is stored lowest byte first.
TEST(BenchMessages, PictureHeadersAreLittleEndianAsThePageReadsThem) {
  std::string bytes = "before";
  live::append_picture_header(bytes, {.zoom_percent = 400, .serial = 0x01020304, .patches = 2});
  // Ident 1012 = 0x03F4 fills the 8-byte window field as F4 03 and six zeros; x 258 = 0x0102
  // becomes 02 01; png_bytes 0x10203 becomes 03 02 01 00.
  live::append_patch_header(
      bytes, {.ident = 1012, .x = 258, .y = 3, .width = 2, .height = 1, .png_bytes = 0x10203});
  // The same bytes as the page's test of its decoding.
  const unsigned char want[] = {2,    0,    0x90, 0x01, 4, 3, 2, 1, 2, 0, 0, 0,  // picture
                                0xF4, 0x03, 0,    0,    0, 0, 0, 0,              // window
                                0x02, 0x01, 3,    0,    2, 0, 1, 0,              // rectangle
                                3,    2,    1,    0};
  // The compile-time check ties the expected table's length to the two header sizes, 12 and 20
  // bytes here.
  static_assert(sizeof want == live::kPictureHeaderBytes + live::kPatchHeaderBytes);
  EXPECT_EQ(bytes, "before" + std::string(std::begin(want), std::end(want)));

  std::string wide;
  // These are the largest values the fields hold: 0xFFFFFFFF for ident and png_bytes, 65535 for x.
  // Width 1400 = 0x0578 is written 78 05, and height 800 = 0x0320 is written 20 03.
  live::append_patch_header(wide, {.ident = 0xFFFFFFFF,
                                   .x = 65535,
                                   .y = 0,
                                   .width = 1400,
                                   .height = 800,
                                   .png_bytes = 0xFFFFFFFF});
  // The expected literal holds NUL bytes, so its length is given explicitly instead of stopping at
  // the first zero.
  EXPECT_EQ(wide, std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\x00\x00\x78\x05\x20\x03"
                              "\xFF\xFF\xFF\xFF",
                              live::kPatchHeaderBytes));

  // A window no gauge reaches has a key above every ident.
  std::string unreachable;
  // unreachable_window_key(7) is written with 7 in the window field's low four bytes and 1 in its
  // high four.
  live::append_patch_header(unreachable, {.ident = host::unreachable_window_key(7),
                                          .x = 0,
                                          .y = 0,
                                          .width = 1,
                                          .height = 1,
                                          .png_bytes = 0});
  EXPECT_EQ(unreachable,
            std::string("\x07\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x01\x00"
                        "\x00\x00\x00\x00",
                        live::kPatchHeaderBytes));
}

// error_message must yield JSON that json::parse accepts: quotes, backslashes, tabs and newlines
// come back unchanged. Each byte that is not valid UTF-8 arrives as U+FFFD, the three bytes EF BF
// BD.
TEST(BenchMessages, ErrorTextsReachThePageWhateverTheyHold) {
  const struct {
    std::string text;
    std::string read;  // as the page reads it
  } cases[] = {
      {"unknown window '99999'", "unknown window '99999'"},
      {"a \"quoted\" \\ word", "a \"quoted\" \\ word"},
      {"tab\tand\nnewline", "tab\tand\nnewline"},
      {"Kollsman \xE9t\xE9", "Kollsman \xEF\xBF\xBDt\xEF\xBF\xBD"},  // Latin-1: U+FFFD each
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const json m = json::parse(live::error_message(c.text));
    EXPECT_EQ(m, (json{{"type", "error"}, {"message", c.read}}));
  }
}

// NaN and infinities have no JSON form and arrive as 0 in both "values" and "pilot". Each variable
// number becomes a string key, and two empty lists still give "values" as an empty object.
TEST(BenchMessages, VariablesJsonCannotHoldAreSentAsZero) {
  const std::vector<std::pair<std::uint32_t, double>> values = {
      {23, 8784},
      {74, 4500.25},
      {76, std::numeric_limits<double>::quiet_NaN()},
      {84, -std::numeric_limits<double>::infinity()},
  };
  const std::vector<std::pair<std::uint32_t, double>> pilot = {
      {23, 122.5}, {76, std::numeric_limits<double>::quiet_NaN()}};
  const json m = json::parse(live::vars_message(values, pilot));
  EXPECT_EQ(m["type"], "vars");
  EXPECT_EQ(m["values"], (json{{"23", 8784}, {"74", 4500.25}, {"76", 0}, {"84", 0}}));
  EXPECT_EQ(m["pilot"], (json{{"23", 122.5}, {"76", 0}}));
  EXPECT_EQ(json::parse(live::vars_message({}, {}))["values"], json::object());
}

// max_zoom_percent and ticks_per_second are taken from panel_message's arguments, 375 and 18, and
// the other limits from constants. The windows follow the panel config's order, each with its
// ident, nomenu and width.
TEST(BenchMessages, PanelMessageTellsThePageTheLimits) {
  host::Host host;
  host::Panel panel(host, host::panel_config_named("default"));
  const std::vector<std::string> presets = {"cruise"};
  const json m = json::parse(live::panel_message(panel, presets, 375, false, 18));
  EXPECT_EQ(m["type"], "panel");
  EXPECT_EQ(m["limits"], (json{{"max_message_bytes", live::kMaxMessageBytes},
                               {"min_zoom_percent", live::kMinZoomPercent},
                               {"max_zoom_percent", 375},
                               {"zoom_step_percent", live::kZoomStepPercent},
                               {"drag_margin_px", live::kDragMarginPx},
                               {"max_window_title_bytes", live::kMaxWindowTitleBytes},
                               {"max_bitmap_name_bytes", live::kMaxBitmapNameBytes},
                               {"max_window_units", host::kMaxWindowUnits},
                               {"ticks_per_second", 18}}));
  EXPECT_EQ(m["presets"], json::array({"cruise"}));
  ASSERT_EQ(m["windows"].size(), panel.config().windows.size());
  for (std::size_t i = 0; i < panel.config().windows.size(); ++i) {
    const host::WindowConfig& w = panel.config().windows[i];
    SCOPED_TRACE(w.ident);
    EXPECT_EQ(m["windows"][i]["ident"], w.ident);
    EXPECT_EQ(m["windows"][i]["nomenu"], w.nomenu);
    EXPECT_EQ(m["windows"][i]["width"], w.width);
  }
}

TEST(BenchMessages, ZoomWindowsDemoAndLinkMessages) {
  EXPECT_EQ(json::parse(live::zoom_message(150)), (json{{"type", "zoom"}, {"zoom_percent", 150}}));
  // The shown windows are sent in ascending order, so {1012, 0} arrives as [0, 1012].
  EXPECT_EQ(json::parse(live::windows_message({1012, 0})),
            (json{{"type", "windows"}, {"shown", {0, 1012}}}));
  EXPECT_EQ(json::parse(live::demo_message(true)), (json{{"type", "demo"}, {"running", true}}));
  EXPECT_EQ(json::parse(live::link_message(false, "no packets")),
            (json{{"type", "link"}, {"receiving", false}, {"text", "no packets"}}));
}

}  // namespace
