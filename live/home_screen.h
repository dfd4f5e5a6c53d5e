// What makes the live panel a home cockpit's set of screens: the start page
// that shows the panel's windows, each a small picture with its title and
// size (with the code a tablet scans, on the network), each window page's
// web app manifest, so that a tablet can put it on its home screen and open
// it without the browser's bars, and the icon.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace live {

// A window of the panel as the start page links it: /window/KEY, its size
// in window pixels at 100%.
struct WindowLink {
  std::uint64_t key = 0;
  std::string title;
  int width = 0, height = 0;
};

inline constexpr std::string_view kWindowPagePrefix = "/window/";
inline constexpr std::string_view kManifestPrefix = "/manifest/";  // then KEY.webmanifest
inline constexpr std::string_view kStartPagePath = "/start";
// A window's small picture, drawn by the bench: /thumbnail/KEY.png.
inline constexpr std::string_view kThumbnailPrefix = "/thumbnail/";
// The connected screens, as the start page shows them (JSON, bench_messages.h).
inline constexpr std::string_view kScreensPath = "/screens";
// The icon's sizes, in pixels a side, each served at /icon-SIZE.png.
inline constexpr int kIconSizesPx[] = {192, 512};
inline constexpr int kStartCodeSizePx = 240;

// The window a path /window/KEY or /manifest/KEY.webmanifest names, when it
// is one of `windows`.
const WindowLink* window_of_path(std::string_view path, std::string_view prefix,
                                 std::string_view suffix, const std::vector<WindowLink>& windows);

// The start page: links to the whole panel and to each window, a grid of
// their small pictures with titles and sizes, which its script (start.js)
// marks as screens show them; with an address (the page's own, with the
// visitor's key) its code and the address.
std::string start_page_html(const std::vector<WindowLink>& windows, std::string_view address,
                            std::string_view code_svg);

// A window page's manifest: full screen, starting at the window's page.
std::string window_manifest(const WindowLink& window);

// The icon, drawn here: an instrument's dial. Empty for a size not served.
std::string app_icon_png(int size_px);

// Text as HTML text or attribute value.
std::string html_escaped(std::string_view text);

}  // namespace live
