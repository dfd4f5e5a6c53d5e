/*
 * Defines the twelve window gauges. Each is a 30 mm picture with a 49-pixel square click area at
 * its corner, whose handler shows, hides, opens or closes panel windows by identifier. Ten of them
 * use the toggle_window instance for the identifier in their name. ToggleOpen and ToggleClose use
 * the local handlers, which run a fixed sequence of closes and opens.
 */
#include "engine_systems/window_toggles.h"

#include <cstdint>

#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/host_services.h"
#include "frame/mouse_areas.h"

namespace engine_systems {
namespace {

using gauge::MousePoint;

// Side of the square click area, in pixels.
constexpr std::int32_t kClickSizePx = 49;
constexpr std::uint32_t kWidthMm = 30;

// Closes the pop-ups and zoom windows of the cockpit layout, then opens 25.
constexpr std::uint32_t kClosedByToggleOpen[] = {
    0, 20, 225, 1001, 85, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1012, 40, 45, 200};

// The closes run one by one in array order and their results are dropped; the host gets back only
// the result of the final open.
std::int32_t GAUGE_CALL toggle_open_click(MousePoint*, std::uint32_t) {
  for (std::uint32_t ident : kClosedByToggleOpen) gauge::host::panel_window_close_ident(ident);
  return gauge::host::panel_window_open_ident(25);
}

// Closes 20 and 25 first, then opens 65 and then 0; only the result of opening 0 is returned.
std::int32_t GAUGE_CALL toggle_close_click(MousePoint*, std::uint32_t) {
  gauge::host::panel_window_close_ident(20);
  gauge::host::panel_window_close_ident(25);
  gauge::host::panel_window_open_ident(65);
  return gauge::host::panel_window_open_ident(0);
}

// A square click area at the corner whose handler does the work.
constexpr ClickImageGauge window_gauge(ClickImageGauge& self, const char* name, std::int32_t bitmap,
                                       gauge::MouseHandler on_click) {
  // Every window gauge is built here, so a change to the size or click area reaches all twelve at
  // once.
  return make_click_image_gauge(self, name, kWidthMm, bitmap, 0,
                                gauge::click_handler(0, 0, kClickSizePx, kClickSizePx, on_click));
}

}  // namespace

constinit ClickImageGauge toggle10 = window_gauge(
    toggle10, "Toggle10", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<10>);
constinit ClickImageGauge toggle20 = window_gauge(
    toggle20, "Toggle20", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<20>);
constinit ClickImageGauge toggle30 = window_gauge(
    toggle30, "Toggle30", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<30>);
constinit ClickImageGauge toggle40 = window_gauge(
    toggle40, "Toggle40", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<40>);
constinit ClickImageGauge toggle45 = window_gauge(
    toggle45, "Toggle45", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<45>);
constinit ClickImageGauge toggle50 = window_gauge(
    toggle50, "Toggle50", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<50>);
constinit ClickImageGauge toggle55 = window_gauge(
    toggle55, "Toggle55", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<55>);
// Only toggle65 uses the power button picture; the others share the window toggle bitmap.
constinit ClickImageGauge toggle65 = window_gauge(
    toggle65, "Toggle65", bitmap::engine_switches::kPowerButton.number, gauge::toggle_window<65>);
constinit ClickImageGauge toggle25 = window_gauge(
    toggle25, "Toggle25", bitmap::engine_switches::kWindowToggle.number, gauge::toggle_window<25>);
constinit ClickImageGauge toggle200 =
    window_gauge(toggle200, "Toggle200", bitmap::engine_switches::kWindowToggle.number,
                 gauge::toggle_window<200>);
constinit ClickImageGauge toggle_open = window_gauge(
    toggle_open, "ToggleOpen", bitmap::engine_switches::kWindowToggle.number, toggle_open_click);
constinit ClickImageGauge toggle_close = window_gauge(
    toggle_close, "ToggleClose", bitmap::engine_switches::kWindowToggle.number, toggle_close_click);

}  // namespace engine_systems
