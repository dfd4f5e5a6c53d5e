// The start page, the window pages' paths and the code a tablet scans.
#include "live/home_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live/qr_code.h"
#include "live/window_thumbnail.h"

namespace {

const std::vector<live::WindowLink> kWindows = {{.key = 0, .title = "Main panel"},
                                                {.key = 1012, .title = "Radio stack"}};

TEST(HomeScreen, OnlyThePanelsWindowsHavePages) {
  const struct {
    const char* path;
    const char* suffix;
    std::optional<std::uint64_t> key;
  } cases[] = {
      {"/window/1012", "", 1012},
      {"/window/0", "", 0},
      {"/manifest/1012.webmanifest", ".webmanifest", 1012},
      {"/window/1013", "", std::nullopt},
      {"/window/", "", std::nullopt},
      {"/window", "", std::nullopt},
      {"/window/1012/", "", std::nullopt},
      {"/window/+1012", "", std::nullopt},
      {"/window/-0", "", std::nullopt},
      {"/window/1012.webmanifest", "", std::nullopt},
      {"/window/99999999999999999999999999", "", std::nullopt},
      {"/manifest/.webmanifest", ".webmanifest", std::nullopt},
      {"/manifest/1012", ".webmanifest", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string_view prefix = std::string_view(c.path).starts_with("/manifest")
                                        ? live::kManifestPrefix
                                        : live::kWindowPagePrefix;
    const live::WindowLink* w = live::window_of_path(c.path, prefix, c.suffix, kWindows);
    EXPECT_EQ(w ? std::optional<std::uint64_t>(w->key) : std::nullopt, c.key) << c.path;
  }
}

TEST(HomeScreen, TheStartPageEscapesTitlesAndShowsACodeOnlyOnTheNetwork) {
  const std::vector<live::WindowLink> windows = {
      {.key = 7, .title = "<img src=x onerror=alert(1)> & \"co\""}, {.key = 8, .title = ""}};
  const std::string local = live::start_page_html(windows, "", "");
  EXPECT_NE(local.find("&lt;img src=x onerror=alert(1)&gt; &amp; &quot;co&quot;"),
            std::string::npos);
  EXPECT_EQ(local.find("<img src=x"), std::string::npos);
  EXPECT_NE(local.find("href=\"/window/8\">Window 8</a>"), std::string::npos);
  EXPECT_EQ(local.find("id=\"code\""), std::string::npos);
  const std::string shared =
      live::start_page_html(windows, "http://10.0.0.2:8080/start?key=k\"1", "<svg></svg>");
  EXPECT_NE(shared.find("<svg></svg>"), std::string::npos);
  EXPECT_NE(shared.find("href=\"http://10.0.0.2:8080/start?key=k&quot;1\""), std::string::npos);
}

// Each window a small picture the bench draws, its title and its size; the
// picture's link twin of the title's, out of the tab order; the script that
// marks the windows on screens.
TEST(HomeScreen, TheStartPageShowsEachWindowsPictureTitleAndSize) {
  const std::vector<live::WindowLink> windows = {
      {.key = 1012, .title = "Radio stack", .width = 620, .height = 910},
      {.key = 0, .title = "Main panel", .width = 1400, .height = 800}};
  const std::string html = live::start_page_html(windows, "", "");
  for (const char* part : {
           "<li data-window=\"1012\"><a class=\"picture\" href=\"/window/1012\" tabindex=\"-1\"",
           "<img src=\"/thumbnail/1012.png\" alt=\"\" width=\"161\" height=\"237\">",
           "<a href=\"/window/1012\">Radio stack</a><span class=\"size\">620 &times; 910</span>",
           "<img src=\"/thumbnail/0.png\" alt=\"\" width=\"238\" height=\"136\">",
           "<script type=\"module\" src=\"/start.js\"></script>",
       })
    EXPECT_NE(html.find(part), std::string::npos) << part;
}

TEST(HomeScreen, AWindowsSmallPictureKeepsItsAspectWithinItsSide) {
  const struct {
    int width, height;
    live::ThumbnailSize size;
  } cases[] = {
      {620, 910, {26, 161, 237}}, {1400, 800, {17, 238, 136}}, {240, 240, {100, 240, 240}},
      {10, 5, {400, 40, 20}},  // small windows are not blown up past a tab's zoom
      {0, 0, {400, 1, 1}},        {100000, 1, {1, 1000, 1}},
  };
  for (const auto& c : cases) {
    const live::ThumbnailSize got = live::thumbnail_size(c.width, c.height);
    EXPECT_EQ(got.zoom_percent, c.size.zoom_percent) << c.width << "x" << c.height;
    EXPECT_EQ(got.width, c.size.width) << c.width << "x" << c.height;
    EXPECT_EQ(got.height, c.size.height) << c.width << "x" << c.height;
  }
}

TEST(HomeScreen, IconsAreServedAtTheirSizesOnly) {
  for (int size : live::kIconSizesPx) {
    const std::string png = live::app_icon_png(size);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The width and height in the header chunk, big-endian.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
    EXPECT_EQ((byte(18) << 8) | byte(19), size);
    EXPECT_EQ((byte(22) << 8) | byte(23), size);
  }
  EXPECT_EQ(live::app_icon_png(64), "");
  EXPECT_EQ(live::app_icon_png(-1), "");
}

#if PANEL_QR_CODES
// A code for an address with its key, in the terminal two module rows a
// line with its quiet zone; none for an empty or overlong text.
TEST(HomeScreen, TheAddressWithItsKeyIsCoded) {
  const auto code = live::qr_code("http://192.168.1.20:8080/start?key=" + std::string(40, 'a'));
  ASSERT_TRUE(code);
  EXPECT_EQ((code->size - 17) % 4, 0) << code->size;
  // The finder pattern's corner: dark, then a light ring inside it.
  EXPECT_TRUE(code->at(0, 0));
  EXPECT_FALSE(code->at(1, 1));
  EXPECT_TRUE(code->at(2, 2));
  const std::string text = live::qr_terminal_text(*code);
  const int rows = code->size + live::kQrQuietModules;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), (rows + 1) / 2);
  EXPECT_FALSE(live::qr_code(""));
  EXPECT_FALSE(live::qr_code(std::string(live::kMaxQrTextBytes + 1, 'a')));
}
#else
TEST(HomeScreen, ThisBuildCodesNothing) { EXPECT_FALSE(live::qr_code("http://10.0.0.2:8080/")); }
#endif

}  // namespace
