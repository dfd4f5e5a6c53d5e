// The gauge lists, element trees and mouse areas of EngineSwitches and
// SystemsPanel, as the host reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/record_text.h"
#include "host_fixture.h"

namespace {

using namespace std::string_literals;
using test_support::HostTest;
using Lines = std::vector<std::string>;

// Tests use the host that HostTest provides and load modules through it.
class EngineRecords : public HostTest {};

// One expected entry of a module's gauge list, compared by position.
struct ListedGauge {
  const char* name;
  std::uint32_t width_mm;
  bool has_callback;
};

// Order counts as well as names: entry i must match the module's gauge i. ASSERT stops the check
// when the counts differ, before indexing past either list.
void expect_gauge_list(host::LoadedModule& m, const std::vector<ListedGauge>& expected) {
  const auto gauges = m.gauges();
  ASSERT_EQ(gauges.size(), expected.size());
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(gauges[i]->name, expected[i].name);
    EXPECT_EQ(gauges[i]->default_width_mm, expected[i].width_mm);
    EXPECT_EQ(gauges[i]->callback != nullptr, expected[i].has_callback);
    // A mouse-area list is required of every gauge, including those without a callback.
    EXPECT_NE(gauges[i]->mouse_areas, nullptr);
  }
}

// Widths are the gauges' default widths in millimetres, and only SystemsPanel's Switch has a
// callback.
TEST_F(EngineRecords, GaugeListsInOrder) {
  expect_gauge_list(
      host.load_module("EngineSwitches"),
      {{"EngineL", 250, false},       {"Wiskey", 50, false},      {"EngineR", 250, false},
       {"Carbheat", 100, false},      {"TempAir", 100, false},    {"Amps", 80, false},
       {"Engine primer", 60, false},  {"SWavionics", 50, false},  {"Toggle10", 30, false},
       {"Toggle20", 30, false},       {"Toggle30", 30, false},    {"Toggle40", 30, false},
       {"Toggle45", 30, false},       {"Toggle50", 30, false},    {"Toggle55", 30, false},
       {"Toggle65", 30, false},       {"Toggle25", 30, false},    {"Toggle200", 30, false},
       {"ToggleOpen", 30, false},     {"ToggleClose", 30, false}, {"start", 50, false},
       {"swPanellightVC", 30, false}, {"swgpsnav", 30, false}});
  expect_gauge_list(host.load_module("SystemsPanel"), {{"Switch", 184, true},
                                                       {"Carbheat", 100, false},
                                                       {"Fuel_SelectorVC", 150, false},
                                                       {"Succion", 70, false}});
}

// Places each gauge the module lists and requires every element's record to point back at that
// gauge's own header, not another's.
TEST_F(EngineRecords, EveryElementNamesTheGaugeThatHoldsIt) {
  for (const char* module : {"EngineSwitches", "SystemsPanel"}) {
    host::LoadedModule& m = host.load_module(module);
    for (const gauge::GaugeHeader* h : m.gauges()) {
      host::GaugeInstance& g = host.place_gauge(m, h->name);
      for (const host::ElementState& s : g.elements())
        EXPECT_EQ(s.record->gauge, h) << module << "!" << h->name;
    }
  }
}

// Expected text for one gauge, one line per record as record_text prints it: elements in tree
// order, then mouse areas.
struct GaugeRecords {
  const char* module;
  const char* gauge;
  Lines elements;
  Lines mouse;
};

// A root parent with no children; help is appended as is, so it is either empty or carries its own
// leading " help ".
Lines help_only(const std::string& help) {
  return {"parent 0,0,0,0 cursor -1"s + help, "end parent", "end"};
}

// A root parent with its help id and each child on an indented child line: one_group("0xa00f",
// {"x"}) gives "parent 0,0,0,0 cursor -1 help 0xa00f", "  child x", "end parent", "end".
Lines one_group(const std::string& help, const Lines& children) {
  Lines out = {"parent 0,0,0,0 cursor -1 help "s + help};
  for (const std::string& c : children) out.push_back("  child "s + c);
  out.push_back("end parent");
  out.push_back("end");
  return out;
}

// The shared middle of a needle line; it ends at "var " so each entry appends its variable number.
const std::string kStrip = " flags 0x3 fail 20:2,10:1 var ";

// Leading spaces are part of the expected text, so each line must match record_text::tree's output
// exactly.
const GaugeRecords kEngineIndicators[] = {
    {"EngineSwitches",
     "EngineL",
     {"static 260 @0,0 flags 0x2 fail 20:2,10:1",
      "  needle 262 @242,94 pivot 8,5"s + kStrip +
          "416 turn 6 scale 219,24=75 248,24=180 298,24=260 cb",
      "    needle 262 @554,94 pivot 8,5"s + kStrip +
          "418 turn 6 scale 502,24=25 555,24=60 608,24=90 cb",
      "      static 261 @0,0 flags 0x1 fail 20:2,10:1"},
     help_only("")},
    {"EngineSwitches",
     "EngineR",
     {"static 263 @0,0 flags 0x2 fail 20:2,10:1",
      "  needle 262 @85,94 pivot 8,5"s + kStrip +
          "304 turn 6 scale 33,24=0 79,24=10 115,24=20 138,24=25 cb",
      "    needle 262 @398,94 pivot 8,5"s + kStrip +
          "425 turn 6 scale 342,24=0 397,24=5 430,24=8 450,24=10 cb",
      "      needle 262 @710,94 pivot 8,5"s + kStrip +
          "303 turn 6 scale 655,24=0 698,24=10 735,24=20 761,24=25 cb",
      "        static 261 @0,0 flags 0x1 fail 20:2,10:1"},
     help_only("")},
    {"EngineSwitches",
     "TempAir",
     {"static 309 @0,0 flags 0x1",
      "  needle 310 @150,150 pivot 10,10 flags 0x3 fail 20:2 var 350 turn 6 scale 92,237=-60 "
      "52,118=0 156,50=60 250,132=120 229,216=160 cb"},
     help_only(" help 0xaa1a")},
    {"EngineSwitches",
     "Amps",
     {"static 336 @0,0 flags 0x1 fail 20:2,10:1",
      "  needle 337 @151,220 pivot 1,5 flags 0x3 fail 20:2,10:1 var 750 turn 6 scale 63,105=0 "
      "120,80=20 183,80=40 241,106=60 cb"},
     help_only("")},
    {"EngineSwitches",
     "Wiskey",
     {"static 272 @0,0 flags 0x1",
      "  moving 273 @22,41 flags 0x3 fail 12:1 x 83 0..360 y 0 0..0 xcb ycb"},
     help_only(" help 0xab77")},
    {"SystemsPanel",
     "Succion",
     {"static 339 @0,0 flags 0x1",
      "  needle 340 @147,128 pivot 40,14 flags 0x3 fail 20:2,2:2 var 353 turn 6 scale "
      "67,132=2 190,60=6 226,133=8 cb"},
     help_only(" help 0xab66")},
};

// The shared tail of a clickable child: its cursor and flags; the action follows.
const std::string kClick = " cursor 5 flags 0x20000000";

// start writes its child lines in full because their cursors and flags differ from kClick. Switch
// puts help on six inner parents, not on the root, so its mouse lines are spelled out instead of
// coming from one_group.
const GaugeRecords kSwitches[] = {
    {"EngineSwitches",
     "Carbheat",
     {"static 304 @0,0 flags 0x1", "  icon 306 @8,0 flags 0x3 fail 2:2 var 365 frames 2"},
     one_group("0xa00f", {"0,0,49,211"s + kClick + " event 0x10023"})},
    {"SystemsPanel",
     "Carbheat",
     {"static 304 @0,0 flags 0x1", "  icon 306 @0,0 flags 0x3 fail 2:2 var 365 frames 2"},
     one_group("0xa00f", {"0,0,200,380"s + kClick + " event 0x10023"})},
    {"EngineSwitches",
     "Engine primer",
     {"static 342 @0,0 flags 0x1", "  icon 343 @0,0 flags 0x3 var 0 frames 2 cb"},
     one_group("0xa03d", {"105,0,94,200"s + kClick + " handler"})},
    {"EngineSwitches",
     "SWavionics",
     {"static 356 @0,0 flags 0x1", "  icon 358 @0,0 flags 0x3 var 740 frames 2"},
     one_group("0xab0f", {"10,10,50,50"s + kClick + " event 0x102f5"})},
    {"EngineSwitches",
     "start",
     {"static 384 @0,0 flags 0x1", "  icon 386 @0,0 flags 0x3 fail 2:0 var 132 frames 5 mode 3 cb"},
     one_group("0xab45", {"0,0,88,150 cursor 2 flags 0x20000000 event 0x10062",
                          "110,0,88,150 cursor 1 flags 0x20200000 event 0x10063"})},
    {"EngineSwitches",
     "swPanellightVC",
     {"static 407 @0,0 flags 0x1"},
     one_group("0xab40", {"0,0,70,70"s + kClick + " event 0x100d6"})},
    {"EngineSwitches",
     "swgpsnav",
     {"static 404 @0,0 flags 0x1", "  icon 404 @0,0 flags 0x3 var 848 frames 2"},
     one_group("0xab4d", {"0,0,20,20"s + kClick + " event 0x10347"})},
    {"SystemsPanel",
     "Fuel_SelectorVC",
     {"static 320 @0,0 flags 0x1", "  icon 322 @0,0 flags 0x3 var 307 frames 3 cb"},
     one_group("0xab2d", {"0,150,100,70"s + kClick + " event 0x101a3",
                          "140,0,70,100"s + kClick + " event 0x101a5",
                          "250,140,90,70"s + kClick + " event 0x101a6"})},
    {"SystemsPanel",
     "Switch",
     {"static 276 @0,0 flags 0x1", "  icon 290 @108,0 flags 0x3 var 0 frames 4 cb",
      "  icon 294 @197,0 flags 0x3 var 367 frames 2", "  icon 280 @275,0 flags 0x3 var 14 frames 2",
      "  icon 278 @354,0 flags 0x3 var 368 frames 2",
      "  icon 296 @27,0 flags 0x3 var 619 frames 2"},
     {"parent 0,0,0,0 cursor -1",
      "  parent 108,0,36,117 cursor -1 help 0xab13",
      "    child 0,0,35,116"s + kClick + " event 0x102c1",
      "  end parent",
      "  parent 143,0,36,117 cursor -1 help 0xab04",
      "    child 0,0,35,116"s + kClick + " event 0x102c2",
      "  end parent",
      "  parent 197,0,75,117 cursor -1 help 0xab67",
      "    child 0,0,74,116"s + kClick + " event 0x102bd",
      "  end parent",
      "  parent 275,0,79,117 cursor -1 help 0xab3e",
      "    child 0,0,78,116"s + kClick + " event 0x100d7",
      "  end parent",
      "  parent 354,0,77,117 cursor -1 help 0xab3d",
      "    child 0,0,76,116"s + kClick + " event 0x102bf",
      "  end parent",
      "  parent 27,0,61,117 cursor -1 help 0xab3f",
      "    child 0,0,50,116"s + kClick + " event 0x1034b",
      "  end parent",
      "end parent",
      "end"}},
};

// Places the gauge by module and name, then compares its whole element tree and its header's mouse
// areas as line lists, so any extra, missing or changed record fails; the trace names the gauge.
void expect_records(host::Host& host, const GaugeRecords& r) {
  SCOPED_TRACE(std::string(r.module) + "!" + r.gauge);
  host::GaugeInstance& g = host.place_gauge(r.module, r.gauge);
  EXPECT_EQ(host::record_text::tree(g), r.elements);
  EXPECT_EQ(host::record_text::mouse(g.header()->mouse_areas), r.mouse);
}

TEST_F(EngineRecords, EngineIndicatorTreesAndHelpAreas) {
  // Needle and moving-card gauges, whose mouse areas carry at most a help id.
  for (const GaugeRecords& r : kEngineIndicators) expect_records(host, r);
}

TEST_F(EngineRecords, SwitchTreesAndClickAreas) {
  // Switch and selector gauges, whose mouse areas map clicks to events or a handler.
  for (const GaugeRecords& r : kSwitches) expect_records(host, r);
}

}  // namespace
