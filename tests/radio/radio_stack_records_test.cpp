// The records of RadioStack as the host reads them: gauge list, headers,
// element trees and mouse-area lists, as the bench prints records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/record_text.h"
#include "host_fixture.h"

namespace {

using test_support::HostTest;
using Lines = std::vector<std::string>;

class RadioStackRecords : public HostTest {};

// One expected gauge, in the order the module lists them: its name, its default width in
// millimetres, and the lines record_text prints for its element tree and its mouse-area list.
struct GaugeRow {
  const char* name;
  std::uint32_t width_mm;
  // One string per element, indented two more spaces per level, so a deeper line is a child of the
  // nearest shallower line above it.
  Lines elements;
  // Mouse rectangles nested under "parent" lines, each parent closed by an "end parent" line and
  // the whole list by a final "end".
  Lines mouse;
};

// Row order must match the module's gauge list, because GaugeListAndHeaders compares the two index
// by index. The texts must match record_text line for line, spacing included. RadioComSW and
// RadioAdfSW share bitmaps 352 and 354, but only the ComSW lever has a callback and reads var 0.
// The AdfSW lever reads var 880, the same variable as the audio panel's icon at 420,22, and it
// sends event 0x10136, the same event as the audio child at 420. This is why the switch tests find
// one lever keeping its own position while the other follows the audio panel.
const GaugeRow kGauges[] = {
    {"radioMain",
     200,
     {"static 272 @0,0 flags 0x3",
      "  icon 277 @158,38 flags 0x1 var 0 frames 3 cb",
      "  moving 274 @125,65 flags 0x3 fail 20:1,21:1,9:0 x 0 0..0 y 23 0..9 ycb",
      "    moving 274 @105,65 flags 0x3 fail 20:1,21:1,9:0 x 0 0..0 y 23 0..9 ycb",
      "      moving 274 @75,65 flags 0x3 fail 20:1,21:1,9:0 x 0 0..0 y 23 0..9 ycb",
      "        moving 274 @55,65 flags 0x3 fail 20:1,21:1,9:0 x 0 0..0 y 23 0..9 ycb",
      "  icon 368 @437,40 flags 0x1 var 0 frames 3 cb",
      "  moving 274 @398,65 flags 0x3 fail 20:1,21:1,14:0 x 0 0..0 y 24 0..9 ycb",
      "    moving 274 @378,65 flags 0x3 fail 20:1,21:1,14:0 x 0 0..0 y 24 0..9 ycb",
      "      moving 274 @348,65 flags 0x3 fail 20:1,21:1,14:0 x 0 0..0 y 24 0..9 ycb",
      "        moving 274 @328,65 flags 0x3 fail 20:1,21:1,14:0 x 0 0..0 y 24 0..9 ycb",
      "  moving 305 @376,421 flags 0x3 x 0 0..0 y 38 0..9 ycb",
      "    moving 305 @274,421 flags 0x3 fail 20:1,21:1,17:0 x 0 0..0 y 38 0..9 ycb",
      "      moving 305 @170,421 flags 0x3 fail 20:1,21:1,17:0 x 0 0..0 y 38 0..9 ycb",
      "        moving 305 @62,421 flags 0x3 fail 20:1,21:1,17:0 x 0 0..0 y 38 0..9 ycb",
      "  icon 307 @501,409 flags 0x7 fail 20:1,21:1,17:0 var 0 frames 1 cb",
      "  icon 309 @456,442 flags 0x3 var 0 frames 5 cb",
      "  icon 291 @405,325 flags 0x1 var 0 frames 2 cb",
      "  icon 294 @178,347 flags 0x1 var 0 frames 2 cb",
      "  string -1 @60,286 flags 0x7 fail 20:3,21:3,9:0 vars 870,0,0 box 120x30 colours "
      "0xa0a0a,0x0,0xffffff font Quartz 400 charset 1 place 37 max 6 selections 27:0-2,28:4-5 cb",
      "  string -1 @220,286 flags 0x7 fail 20:3,21:3,9:0 vars 871,0,0 box 120x30 colours "
      "0xa0a0a,0x0,0xffffff font Quartz 400 charset 1 place 37 max 6 selections 1:0-2,1:4-5 cb"},
     {"parent 0,0,0,0 cursor -1",
      "  child 10,150,550,100 cursor 5 flags 0x20000000 handler",
      "  parent 35,65,120,80 cursor -1 help 0xa701",
      "    child 0,0,29,60 cursor 2 flags 0x20200000 event 0x10064",
      "    child 30,0,29,60 cursor 1 flags 0x20200000 event 0x10065",
      "    child 60,0,29,60 cursor 2 flags 0x20200000 event 0x10066",
      "    child 90,0,29,60 cursor 1 flags 0x20200000 event 0x10067",
      "  end parent",
      "  child 158,38,40,65 cursor 2 flags 0x20000000 handler",
      "  child 208,38,40,65 cursor 1 flags 0x20000000 handler",
      "  parent 300,65,120,80 cursor -1 help 0xa714",
      "    child 0,0,29,60 cursor 2 flags 0x20200000 event 0x10068",
      "    child 30,0,29,60 cursor 1 flags 0x20200000 event 0x10069",
      "    child 60,0,29,60 cursor 2 flags 0x20200000 event 0x1006a",
      "    child 90,0,29,60 cursor 1 flags 0x20200000 event 0x1006b",
      "  end parent",
      "  child 447,40,40,65 cursor 2 flags 0x20000000 handler",
      "  child 497,40,40,65 cursor 1 flags 0x20000000 handler",
      "  parent 0,400,600,137 cursor -1 help 0xa70a",
      "    child 456,42,40,100 cursor 2 flags 0x20000000 handler",
      "    child 500,42,40,100 cursor 1 flags 0x20000000 handler",
      "    child 62,60,46,46 cursor 1 flags 0x20200000 event 0x10073",
      "    child 170,60,46,46 cursor 1 flags 0x20200000 event 0x10074",
      "    child 274,60,46,46 cursor 1 flags 0x20200000 event 0x10075",
      "    child 376,60,46,46 cursor 1 flags 0x20200000 event 0x10076",
      "  end parent",
      "  parent 0,260,600,130 cursor -1 help 0xa703",
      "    child 220,10,29,44 cursor 2 flags 0x20200000 handler",
      "    child 250,10,29,44 cursor 1 flags 0x20200000 handler",
      "    child 290,10,19,44 cursor 2 flags 0x20200000 handler",
      "    child 320,10,19,44 cursor 1 flags 0x20200000 handler",
      "    child 405,65,25,40 cursor 2 flags 0x20000000 handler",
      "    child 435,65,25,40 cursor 1 flags 0x20000000 handler",
      "    child 178,87,51,32 cursor 1 flags 0x20000000 handler",
      "  end parent",
      "end parent",
      "end"}},
    {"RadioAdf",
     200,
     {"static 321 @0,0 flags 0x1", "  icon 323 @350,59 flags 0x1 var 0 frames 2 cb",
      "  string -1 @160,13 flags 0x7 fail 20:3,21:3,5:0 vars 16,18,17 box 96x40 colours "
      "0x60d0,0x0,0xffffff font Quartz 400 charset 1 place 37 max 6 selections "
      "19:0-1,20:2-2,21:3-3 cb"},
     {"parent 0,0,0,0 cursor -1", "  child 350,59,20,50 cursor 2 flags 0x20000000 handler",
      "  child 380,59,50,50 cursor 1 flags 0x20000000 handler",
      "  parent 160,13,200,100 cursor -1 help 0xa709",
      "    child 16,0,15,44 cursor 1 flags 0x20200000 event 0x10070",
      "    child 32,0,15,44 cursor 1 flags 0x20200000 event 0x10071",
      "    child 48,0,15,44 cursor 1 flags 0x20200000 event 0x10072",
      "    child 80,0,15,44 cursor 5 flags 0x20200000 event 0x10395", "  end parent", "end parent",
      "end"}},
    {"RadioAudio",
     200,
     {"static 336 @0,0 flags 0x1", "  icon 338 @22,26 flags 0x7 fail 20:2,21:2 var 354 frames 3 cb",
      "  icon 342 @154,22 flags 0x7 fail 20:2,21:2 var 874 frames 1 cb",
      "  icon 342 @197,22 flags 0x7 fail 20:2,21:2 var 875 frames 1 cb",
      "  icon 342 @241,22 flags 0x7 fail 20:2,21:2 var 877 frames 1 cb",
      "  icon 342 @285,22 flags 0x7 fail 20:2,21:2 var 878 frames 1 cb",
      "  icon 342 @330,22 flags 0x7 fail 20:2,21:2 var 879 frames 1 cb",
      "  icon 342 @420,22 flags 0x7 fail 20:2,21:2 var 880 frames 1 cb",
      "  icon 342 @375,22 flags 0x7 fail 20:2,21:2 var 881 frames 1 cb"},
     {"parent 0,0,0,0 cursor -1", "  parent 19,18,14,18 cursor -1 help 0xab49", "  end parent",
      "  parent 19,37,14,18 cursor -1 help 0xab47", "  end parent",
      "  parent 19,58,14,18 cursor -1 help 0xab48", "  end parent",
      "  child 154,22,16,24 cursor 5 flags 0x20000000 event 0x1039f",
      "  child 197,22,16,24 cursor 5 flags 0x20000000 event 0x103a0",
      "  child 241,22,16,24 cursor 5 flags 0x20000000 event 0x10132",
      "  child 285,22,16,24 cursor 5 flags 0x20000000 event 0x10133",
      "  child 330,21,16,24 cursor 5 flags 0x20000000 event 0x10134",
      "  child 375,22,16,24 cursor 5 flags 0x20000000 event 0x103ad",
      "  child 420,22,16,24 cursor 5 flags 0x20000000 event 0x10136", "end parent", "end"}},
    {"RadioComSW",
     25,
     {"static 352 @0,0 flags 0x1", "  icon 354 @0,0 flags 0x3 var 0 frames 2 cb"},
     {"parent 0,0,0,0 cursor -1", "  child 0,0,24,19 cursor 5 flags 0x20000000 handler",
      "  child 0,20,24,19 cursor 5 flags 0x20000000 handler", "end parent", "end"}},
    {"RadioAdfSW",
     25,
     {"static 352 @0,0 flags 0x1", "  icon 354 @0,0 flags 0x3 var 880 frames 2"},
     {"parent 0,0,0,0 cursor -1", "  child 0,0,24,39 cursor 5 flags 0x20000000 event 0x10136",
      "end parent", "end"}},
};

// Loading the module without placing any gauge gives its gauge headers straight from the records.
TEST_F(RadioStackRecords, GaugeListAndHeaders) {
  host::LoadedModule& m = host.load_module("RadioStack");
  const auto gauges = m.gauges();
  // The count must be exact, so an added or missing gauge fails here, before any per-gauge check.
  ASSERT_EQ(gauges.size(), std::size(kGauges));
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    SCOPED_TRACE(kGauges[i].name);
    // STREQ compares the characters, since the header's name is a C string.
    EXPECT_STREQ(gauges[i]->name, kGauges[i].name);
    EXPECT_EQ(gauges[i]->default_width_mm, kGauges[i].width_mm);
    // Each gauge must have a mouse-area list and no gauge-level callback; the "cb" and "handler"
    // markers in the rows belong to elements and mouse areas.
    EXPECT_NE(gauges[i]->mouse_areas, nullptr);
    EXPECT_EQ(gauges[i]->callback, nullptr);
  }
}

// Each row places its own instance, and that instance's element states give the tree compared
// below; the mouse list is printed from the header the instance refers to.
TEST_F(RadioStackRecords, ElementTreesAndMouseAreas) {
  for (const GaugeRow& row : kGauges) {
    SCOPED_TRACE(row.name);
    host::GaugeInstance& g = place("RadioStack", row.name);
    EXPECT_EQ(host::record_text::tree(g), row.elements);
    EXPECT_EQ(host::record_text::mouse(g.header()->mouse_areas), row.mouse);
    // Every element state's record must point back at this instance's header, so no element comes
    // from another gauge of the same module.
    for (const host::ElementState& s : g.elements()) EXPECT_EQ(s.record->gauge, g.header());
  }
}

}  // namespace
