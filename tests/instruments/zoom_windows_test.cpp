// Mouse areas of the instruments, and the zoom windows that the builds with
// zoom areas toggle from a click on the face.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "instrument_builds.h"

namespace {

using instrument_tests::Build;
using instrument_tests::format;
using instrument_tests::InstrumentTest;
using instrument_tests::kAllBuilds;

class ZoomWindows : public InstrumentTest {};

// A build's zoom for one gauge: the window its handler toggles and the area's width. Every zoom
// area is 230 px high.
struct Zoom {
  std::uint32_t ident;
  int width_px;
};

// Only the full FlightInstruments build and NavInstruments have zoom areas.
const std::map<std::pair<std::string, std::string>, Zoom> kZooms = {
    {{kAllBuilds[0].label, "Asi"}, {1001, 300}},
    {{kAllBuilds[0].label, "Altimetro"}, {1003, 300}},
    {{kAllBuilds[0].label, "Turn"}, {1005, 300}},
    {{kAllBuilds[0].label, "Gyro"}, {1006, 300}},
    {{kAllBuilds[0].label, "Vsi"}, {1007, 300}},
    {{kAllBuilds[0].label, "Rpm"}, {1009, 300}},
    {{kAllBuilds[3].label, "Vor12"}, {1004, 220}},
    {{kAllBuilds[3].label, "Adf"}, {1008, 220}},
    {{kAllBuilds[3].label, "Clock"}, {1010, 300}},
};

std::string describe(const gauge::MouseRect& r) {
  // Names are indexed by type value: 0 end, 1 parent, 2 child, 3 end-parent. Any higher value
  // prints "?".
  static const char* const types[] = {"end", "parent", "child", "end-parent"};
  std::string d = r.type < 4 ? types[r.type] : "?";
  // Only parent and child entries carry a rectangle; the end kinds print just their type and
  // cursor.
  if (r.type == gauge::kMouseParent || r.type == gauge::kMouseChild)
    d += format(" %d,%d,%d,%d", r.x, r.y, r.width, r.height);
  d += format(" cursor %d", r.cursor);
  // Zero fields are left out, so the expected strings list only the fields a gauge sets, as in
  // "end cursor -1".
  if (r.help_id) d += format(" help 0x%x", static_cast<unsigned>(r.help_id));
  if (r.flags) d += format(" flags 0x%x", static_cast<unsigned>(r.flags));
  if (r.event_id) d += format(" event 0x%x", static_cast<unsigned>(r.event_id));
  // A handler is printed only as present, not by its address.
  if (r.handler) d += " handler";
  if (r.reserved) d += " reserved";
  return d;
}

// The lists without their zoom area, which stands second where a build has one.
const std::map<std::string, std::vector<std::string>> kMouseAreas = {
    {"Vsi", {"parent 0,0,0,0 cursor -1 help 0xab76", "end-parent cursor -1", "end cursor -1"}},
    {"Asi", {"parent 0,0,0,0 cursor -1 help 0xab02", "end-parent cursor -1", "end cursor -1"}},
    {"Rpm", {"parent 0,0,0,0 cursor -1 help 0xab58", "end-parent cursor -1", "end cursor -1"}},
    {"Turn", {"parent 0,0,0,0 cursor -1 help 0xab71", "end-parent cursor -1", "end cursor -1"}},
    {"Warning_stall", {"parent 0,0,0,0 cursor -1", "end-parent cursor -1", "end cursor -1"}},
    {"Altimetro",
     {"parent 0,0,0,0 cursor -1 help 0xab07", "parent 6,241,64,64 cursor -1 help 0xab08",
      "child 0,0,32,64 cursor 2 flags 0x20200000 event 0x1015c",
      "child 32,0,32,64 cursor 1 flags 0x20200000 event 0x1015b", "end-parent cursor -1",
      "end-parent cursor -1", "end cursor -1"}},
    {"Gyro",
     {"parent 0,0,0,0 cursor -1 help 0xab34", "parent 0,252,64,64 cursor -1 help 0xab35",
      "child 0,0,32,64 cursor 2 flags 0x20200000 event 0x10156",
      "child 32,0,32,64 cursor 1 flags 0x20200000 event 0x10155", "end-parent cursor -1",
      "end-parent cursor -1", "end cursor -1"}},
    {"Adf",
     {"parent 0,0,0,0 cursor -1 help 0xab00", "parent 3,232,64,64 cursor -1 help 0xab01",
      "child 0,0,32,64 cursor 2 flags 0x20200000 event 0x1015a",
      "child 32,0,32,64 cursor 1 flags 0x20200000 event 0x10159", "end-parent cursor -1",
      "end-parent cursor -1", "end cursor -1"}},
    {"Vor12",
     {"parent 0,0,0,0 cursor -1 help 0xab72", "parent 2,232,64,64 cursor -1 help 0xab73",
      "child 0,0,32,64 cursor 2 flags 0x20200000 event 0x1007e",
      "child 32,0,32,64 cursor 1 flags 0x20200000 event 0x1007f", "end-parent cursor -1",
      "end-parent cursor -1", "end cursor -1"}},
    {"Clock",
     {"parent 0,0,0,0 cursor -1 help 0xab16", "parent 0,228,72,72 cursor -1",
      "child 0,0,36,72 cursor 2 flags 0x20000000 event 0x10079",
      "child 36,0,36,72 cursor 1 flags 0x20000000 event 0x1007a", "end-parent cursor -1",
      "end-parent cursor -1", "end cursor -1"}},
};

// Null where the build gives that gauge no zoom area.
const Zoom* zoom_of(const Build& build, const std::string& gauge_name) {
  auto it = kZooms.find({build.label, gauge_name});
  return it == kZooms.end() ? nullptr : &it->second;
}

TEST_F(ZoomWindows, MouseAreasAreTheGaugesOwnWithTheZoomAreaSecondWhereTheBuildHasOne) {
  for (const Build& build : kAllBuilds) {
    SCOPED_TRACE(build.label);
    host::LoadedModule& m = load(build);
    for (const gauge::GaugeHeader* g : m.gauges()) {
      if (!g->mouse_areas) continue;  // AutoClose
      SCOPED_TRACE(g->name);
      std::vector<std::string> expected = kMouseAreas.at(g->name);
      // The zoom area goes in at index 1, right after the face's first parent. So Altimetro in the
      // full build lists its parent, then the 300 px zoom child, then its knob parent.
      if (const Zoom* zoom = zoom_of(build, g->name))
        expected.insert(
            expected.begin() + 1,
            format("child 0,0,%d,230 cursor 5 flags 0x20000000 handler", zoom->width_px));
      std::vector<std::string> listed;
      // Walks the list up to and including its end entry, which is pushed before the break.
      for (const gauge::MouseRect* r = g->mouse_areas;; ++r) {
        listed.push_back(describe(*r));
        if (r->type == gauge::kMouseEnd) break;
      }
      EXPECT_EQ(listed, expected);
    }
    host.unload_module(m);
  }
}

TEST_F(ZoomWindows, AClickOnTheFaceTogglesTheGaugesOwnZoomWindowOrDoesNothing) {
  // A distinct value, so the handler's result can be seen coming back through the click.
  host.window_service_result = 0x5A5A;
  for (const Build& build : kAllBuilds) {
    SCOPED_TRACE(build.label);
    host::LoadedModule& m = load(build);
    for (const gauge::GaugeHeader* header : m.gauges()) {
      if (!header->mouse_areas) continue;  // AutoClose
      SCOPED_TRACE(header->name);
      host::GaugeInstance& g = host.place_gauge(m, header->name);
      host_log.clear();
      const Zoom* zoom = zoom_of(build, header->name);
      if (!zoom) {
        // Without a zoom, the face's 0,0,0,0 parent covers no pixel. So clicks away from any knob
        // miss, and nothing is called or sent.
        EXPECT_FALSE(host.click(g, 10, 10).hit);
        EXPECT_FALSE(host.click(g, 150, 100).hit);
        EXPECT_TRUE(host_log.calls().empty());
        EXPECT_TRUE(host_log.events().empty());
        host.remove_gauge(g);
        continue;
      }
      const std::string toggle =
          format("panel_window_toggle(%u)", static_cast<unsigned>(zoom->ident));
      // The first click opens exactly the gauge's own window, and the handler's result comes back
      // as 0x5A5A.
      const host::MouseResult first = host.click(g, 10, 10);
      EXPECT_TRUE(first.hit);
      EXPECT_EQ(first.handler_result, 0x5A5A);
      EXPECT_EQ(host.windows().shown(), std::vector<host::WindowKey>{zoom->ident});
      host.click(g, zoom->width_px - 1, 229);  // the area's far corner
      EXPECT_TRUE(host.windows().shown().empty());
      // The two clicks toggled the window open and then closed, with one panel_window_toggle call
      // each and no events.
      EXPECT_EQ(call_texts(), (std::vector<std::string>{toggle, toggle}));
      EXPECT_TRUE(host_log.events().empty());

      host_log.clear();
      // x = width_px is the column just past the area, so it misses and calls nothing.
      EXPECT_FALSE(host.click(g, zoom->width_px, 10).hit);
      EXPECT_TRUE(host_log.calls().empty());
      host.remove_gauge(g);
    }
    host.unload_module(m);
  }
}

}  // namespace
