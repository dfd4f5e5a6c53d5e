// The gauge lists, element trees and mouse areas of PanelViews and PanelLeft.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/record_text.h"
#include "host_fixture.h"

namespace {

using namespace std::string_literals;
using test_support::HostTest;
using Lines = std::vector<std::string>;

// Checks the gauge headers of PanelViews and PanelLeft: their order, names and default widths,
// and, through record_text, the text form of each placed gauge's element tree and mouse-area tree.
// Indentation in the expected lines marks nesting, and each "end parent" closes the parent opened
// above it.
class ViewRecords : public HostTest {};

TEST_F(ViewRecords, GaugeListsInOrder) {
  const struct {
    const char* module;
    std::vector<std::string> names;
    std::vector<std::uint32_t> widths_mm;
  } modules[] = {{"PanelViews", {"PanelT", "PanelC", "Controls"}, {100, 100, 100}},
                 {"PanelLeft", {"PanelL"}, {500}}};
  for (const auto& m : modules) {
    SCOPED_TRACE(m.module);
    std::vector<std::string> names;
    std::vector<std::uint32_t> widths;
    // gauges() is compared in order, so reordering the headers fails the names check.
    for (const gauge::GaugeHeader* g : host.load_module(m.module).gauges()) {
      names.push_back(g->name);
      widths.push_back(g->default_width_mm);
      EXPECT_EQ(g->callback, nullptr);
      host::GaugeInstance& placed = host.place_gauge(m.module, g->name);
      // Every element of a placed gauge points back to its own header, so no record is shared
      // between gauges.
      for (const host::ElementState& s : placed.elements()) EXPECT_EQ(s.record->gauge, g);
    }
    EXPECT_EQ(names, m.names);
    EXPECT_EQ(widths, m.widths_mm);
  }
}

// The suffix of each plain click area; areas with their own cursor or flags, as in PanelC and
// Controls, spell theirs out.
const std::string kClick = " cursor 5 flags 0x20000000";

// Expected element and mouse lines for each gauge. These are the areas the host tests click:
// PanelT's lenses at 260,212 and 187,58, the close squares at 440,22 (50 wide) and at 429,27 and
// 430,23 (46 wide), and the two Controls drag areas starting at x 0 and x 260.
const struct {
  const char* module;
  const char* gauge;
  Lines elements;
  Lines mouse;
} kViews[] = {
    {"PanelViews",
     "PanelT",
     {"static 336 @0,0 flags 0x1", "  icon 338 @260,212 flags 0x7 var 10 frames 1 cb",
      "  icon 340 @187,58 flags 0x7 var 10 frames 1 cb"},
     {"parent 0,0,0,0 cursor -1", "  child 260,212,190,160"s + kClick + " event 0x100d6",
      "  child 187,58,130,102"s + kClick + " event 0x100d6",
      "  child 440,22,50,50"s + kClick + " handler", "end parent", "end"}},
    {"PanelViews",
     "PanelC",
     {"static 256 @0,0 flags 0x1", "  icon 320 @270,412 flags 0x1 var 0 frames 6 cb",
      "  icon 288 @243,17 flags 0x3 var 329 frames 4 cb",
      "  string -1 @210,535 flags 0x7 vars 783,0,0 box 150x25 colours 0xff00,0x646464,0x5c5c5c "
      "font courier 400 charset 1 place 37 max 10 cb",
      "  slider 401 @232,500 flags 0x83 x 0*0 y 783*70"},
     {"parent 0,0,0,0 cursor -1", "  parent 243,17,88,360 cursor -1 help 0xab7d",
      "    child 0,0,86,175 cursor 1 flags 0x20000000 event 0x100de",
      "    child 0,180,86,175 cursor 2 flags 0x20000000 event 0x100df", "  end parent",
      "  parent 273,418,19,103 cursor -1 help 0xab53",
      "    child 0,0,18,51 cursor 1 flags 0x20200000 handler",
      "    child 0,52,18,51 cursor 2 flags 0x20200000 handler", "  end parent",
      "  child 210,535,60,20"s + kClick + " handler", "  child 429,27,46,46"s + kClick + " handler",
      "end parent", "end"}},
    {"PanelViews",
     "Controls",
     {"static 272 @0,0 flags 0x1",
      "  slider 274 @267,202 flags 0x3 x 130*-0.002014283 y 130*-0.01092596",
      "    slider 273 @40,164 flags 0x3 x 128*-0.002441555 y 128*-0.010986999"},
     {"parent 0,0,0,0 cursor -1 help 0xab20",
      "  child 0,10,250,460 cursor 5 flags 0x20800000 handler",
      "  child 260,10,200,460 cursor 5 flags 0x20800000 handler", "end parent", "end"}},
    {"PanelLeft",
     "PanelL",
     {"static 256 @0,0 flags 0x1", "  icon 322 @103,45 flags 0x3 var 307 frames 3 cb"},
     {"parent 0,0,0,0 cursor -1 help 0xab2d", "  child 103,200,120,70"s + kClick + " event 0x101a3",
      "  child 250,40,80,120"s + kClick + " event 0x101a5",
      "  child 320,190,120,70"s + kClick + " event 0x101a6",
      "  child 430,23,46,46"s + kClick + " handler", "end parent", "end"}},
};

TEST_F(ViewRecords, TreesAndMouseAreas) {
  for (const auto& v : kViews) {
    SCOPED_TRACE(std::string(v.module) + "!" + v.gauge);
    host::GaugeInstance& g = place(v.module, v.gauge);
    // Whole vectors are compared, so an extra, missing or reordered line fails.
    EXPECT_EQ(host::record_text::tree(g), v.elements);
    EXPECT_EQ(host::record_text::mouse(g.header()->mouse_areas), v.mouse);
  }
}

}  // namespace
