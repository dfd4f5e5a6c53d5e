/*
 * Builds what the start page, the window pages and the home-screen install need: the start page's
 * HTML, one web app manifest per window, and the app icon as PNG. window_of_path reads a window
 * key back out of a request path, and the pages and manifests write their links with the same
 * prefixes from home_screen.h, so every link they write resolves through it. Titles and addresses
 * pass through html_escaped before they enter the markup. The icon is drawn pixel by pixel: each
 * shape's signed distance gives its coverage, which blends it over the layers below.
 */
#include "live/home_screen.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "host/core/parse.h"
#include "live/window_thumbnail.h"
#include "render/png.h"

namespace live {
namespace {

// Used as the manifest's background and theme colour; the icon's kGround has the same components,
// so the icon's ground matches the launch screen.
constexpr const char* kBackgroundColour = "#16191c";

// Channels are 0–255 doubles, so blended fractions survive until the final lround.
struct Rgb {
  double r, g, b;
};

// How much of a pixel an edge at signed distance `d` (pixels, negative
// inside) covers.
double coverage(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// Projects the point onto the segment and clamps the position to [0, 1], so past either end the
// distance is to that end point. For example, segment (0,0)–(10,0) and point (15,3) give t = 1.5,
// clamped to 1, and a distance of hypot(5, 3) ≈ 5.83. The end points must differ, because the
// projection divides by the squared length.
double distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

const WindowLink* window_of_path(std::string_view path, std::string_view prefix,
                                 std::string_view suffix, const std::vector<WindowLink>& windows) {
  // The length test stops a prefix and a suffix that overlap inside a short path from leaving a
  // negative length for the key.
  if (!path.starts_with(prefix) || !path.ends_with(suffix) ||
      path.size() < prefix.size() + suffix.size())
    return nullptr;
  const std::string_view digits =
      path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  // Only plain decimal digits pass, so "/window/", "/window/+3" and "/window/3 " name no window.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return nullptr;
  const auto key = host::decimal_integer(digits);
  // A key that the parser refuses, or a negative one, names no window.
  if (!key || *key < 0) return nullptr;
  for (const WindowLink& w : windows)
    if (w.key == static_cast<std::uint64_t>(*key)) return &w;
  return nullptr;
}

// Escapes both quote marks as well as &, < and >, so the result can stand in element text or in an
// attribute quoted with either mark.
std::string html_escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string start_page_html(const std::vector<WindowLink>& windows, std::string_view address,
                            std::string_view code_svg) {
  std::string html =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Live panel: screens</title>\n<link rel=\"stylesheet\" href=\"/home.css\">\n"
      "<link rel=\"icon\" href=\"/icon-192.png\">\n</head>\n<body class=\"start\">\n"
      "<h1>Live panel</h1>\n";
  // Without an address, the whole code section is left out, even when code_svg is given; code_svg
  // goes in unescaped, as markup the caller built.
  if (!address.empty()) {
    html += "<section id=\"code\">\n";
    if (!code_svg.empty()) html += std::string(code_svg) + "\n";
    html +=
        "<p>Scan the code with a tablet or phone on this network, or open<br><a id=\"address\" "
        "href=\"" +
        html_escaped(address) + "\">" + html_escaped(address) +
        "</a><br>The address holds your key: share it only with screens you trust.</p>\n"
        "</section>\n";
  }
  html +=
      "<p><a id=\"whole-panel\" href=\"/\">The whole panel</a>, with its flight controls</p>\n"
      "<h2>One window a screen</h2>\n<ul id=\"windows\">\n";
  // data-window gives start.js the key to mark; the image's width and height come from
  // thumbnail_size, so the grid is laid out before the pictures arrive.
  for (const WindowLink& w : windows) {
    const std::string key = std::to_string(w.key);
    const std::string page = std::string(kWindowPagePrefix) + key;
    const ThumbnailSize size = thumbnail_size(w.width, w.height);
    // The picture's link is the title's twin, left out of the tab order.
    html += "<li data-window=\"" + key + "\"><a class=\"picture\" href=\"" + page +
            "\" tabindex=\"-1\" aria-hidden=\"true\"><img src=\"" + std::string(kThumbnailPrefix) +
            key + ".png\" alt=\"\" width=\"" + std::to_string(size.width) + "\" height=\"" +
            std::to_string(size.height) + "\"></a><a href=\"" + page + "\">" +
            html_escaped(w.title.empty() ? "Window " + key : w.title) +
            "</a><span class=\"size\">" + std::to_string(w.width) + " &times; " +
            std::to_string(w.height) +
            "</span><span class=\"on-screen-mark\" hidden>on a screen</span></li>\n";
  }
  // The table of screens starts hidden and empty; start.js fills it.
  html +=
      "</ul>\n<section id=\"screens-now\" hidden>\n<h2>Screens now</h2>\n"
      "<table id=\"screens\"><thead><tr><th>Screen</th><th>Connected</th><th>Picture age</th>"
      "<th>Round trip</th><th>Pictures a second</th></tr></thead><tbody></tbody></table>\n"
      "</section>\n<script type=\"module\" src=\"/start.js\"></script>\n</body>\n</html>\n";
  return html;
}

// id and start_url are both the window's own page, so each window installs as a separate app. Its
// icon list names the same sizes that app_icon_png draws and that are served at /icon-SIZE.png.
std::string window_manifest(const WindowLink& window) {
  const std::string page = std::string(kWindowPagePrefix) + std::to_string(window.key);
  const std::string title =
      window.title.empty() ? "Window " + std::to_string(window.key) : window.title;
  nlohmann::json icons = nlohmann::json::array();
  for (int size : kIconSizesPx) {
    const std::string side = std::to_string(size);
    icons.push_back(
        {{"src", "/icon-" + side + ".png"}, {"sizes", side + "x" + side}, {"type", "image/png"}});
  }
  return nlohmann::json{{"id", page},
                        {"name", title + " (live panel)"},
                        {"short_name", title},
                        {"start_url", page},
                        {"scope", "/"},
                        {"display", "fullscreen"},
                        {"background_color", kBackgroundColour},
                        {"theme_color", kBackgroundColour},
                        {"icons", icons}}
      .dump();
}

std::string app_icon_png(int size_px) {
  // Any size outside kIconSizesPx gives an empty string.
  if (std::find(std::begin(kIconSizesPx), std::end(kIconSizesPx), size_px) ==
      std::end(kIconSizesPx))
    return "";
  // The geometry is set in fractions of the side, so both sizes look alike; at 192 px the dial
  // radius is 76.8, the ring 6.72 and a tick 13.44 pixels.
  const double s = size_px;
  const double c = s / 2;
  const double dial_radius = s * 0.40, ring_width = s * 0.035, tick_length = s * 0.07;
  const double needle_width = s * 0.03;
  constexpr int kTicks = 12;
  constexpr Rgb kGround{0x16, 0x19, 0x1c}, kFace{0x0b, 0x0c, 0x0d}, kWhite{0xf2, 0xf2, 0xf0},
      kNeedle{0xff, 0x9a, 0x1f};
  // The needle points up and to the right, as at cruise.
  const double needle_angle = -std::numbers::pi / 4;
  // The angle here is -π/4 + π/2 = π/4, so the tip is up and to the right of the centre: at 192
  // px, c = 96 and 0.8·R = 61.44, which puts the tip at about (139.4, 52.6).
  const double nx = c + std::sin(needle_angle + std::numbers::pi / 2) * dial_radius * 0.8;
  const double ny = c - std::cos(needle_angle + std::numbers::pi / 2) * dial_radius * 0.8;
  // RGBA with four bytes a pixel and rows packed tight, matching the stride of size_px·4 given to
  // encode_png.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_px) * size_px * 4);
  for (int y = 0; y < size_px; ++y)
    for (int x = 0; x < size_px; ++x) {
      // Distances are measured from the pixel's centre, so an edge that falls exactly on a pixel
      // boundary covers half of that pixel.
      const double px = x + 0.5, py = y + 0.5;
      const double r = std::hypot(px - c, py - c);
      Rgb colour = kGround;
      // Each paint blends over what is already there, so the order sets the stacking: ground,
      // face, ring, ticks, needle, then hub.
      auto paint = [&](Rgb over, double amount) {
        colour = {colour.r + (over.r - colour.r) * amount, colour.g + (over.g - colour.g) * amount,
                  colour.b + (over.b - colour.b) * amount};
      };
      // coverage(r − R) is 1 well inside the dial and 0 outside it, with a one-pixel ramp across
      // the edge.
      paint(kFace, coverage(r - dial_radius));
      // Using |r − R| centres the ring on the dial's edge, half of its width falling on each side.
      paint(kWhite, coverage(std::abs(r - dial_radius) - ring_width / 2));
      // Twelve ticks, 30° apart, starting at the top (sin and −cos of the angle). Each runs from
      // inside the ring out to the dial's edge and is as wide as the needle.
      for (int t = 0; t < kTicks; ++t) {
        const double a = t * 2 * std::numbers::pi / kTicks;
        const double inner = dial_radius - ring_width - tick_length, outer = dial_radius;
        paint(kWhite,
              coverage(distance_to_segment(px, py, c + std::sin(a) * inner, c - std::cos(a) * inner,
                                           c + std::sin(a) * outer, c - std::cos(a) * outer) -
                       needle_width / 2));
      }
      paint(kNeedle, coverage(distance_to_segment(px, py, c, c, nx, ny) - needle_width / 2));
      // A white hub of 1.5 needle widths covers the needle's base at the centre.
      paint(kWhite, coverage(r - needle_width * 1.5));
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size_px + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::lround(colour.r));
      p[1] = static_cast<std::uint8_t>(std::lround(colour.g));
      p[2] = static_cast<std::uint8_t>(std::lround(colour.b));
      // Every pixel is fully opaque.
      p[3] = 255;
    }
  return render::encode_png(pixels.data(), size_px, size_px, static_cast<std::size_t>(size_px) * 4);
}

}  // namespace live
