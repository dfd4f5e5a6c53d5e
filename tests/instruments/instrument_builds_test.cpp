// What each instrument module build declares: its gauge list, every gauge's
// element tree and the bitmaps it carries.
#include "instrument_builds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/core/record_text.h"

namespace {

using instrument_tests::Build;
using instrument_tests::InstrumentTest;
using instrument_tests::kAllBuilds;

class InstrumentBuilds : public InstrumentTest {};

// One expected gauge entry: its name, its default width, and the resource id of each placed
// element in tree order.
struct ListedGauge {
  const char* name;
  std::uint32_t width_mm;
  std::vector<int> bitmaps;  // the element's bitmap numbers in tree order
};

// Keyed by build label and listed in the order the module lists its gauges. The test compares by
// position, so order matters. The same gauge's numbers can differ between builds: Turn starts at
// 337 in both FlightInstruments builds and at 353 in the VFR build.
const std::map<std::string, std::vector<ListedGauge>> kGaugeLists = {
    {kAllBuilds[0].label,
     {{"Vsi", 115, {256, 257}},
      {"Asi", 115, {272, 273}},
      {"Rpm", 115, {288, 354, 354, 354, 354, 357, 289}},
      {"Altimetro", 115, {304, 309, 305, 306, 307}},
      {"Turn", 115, {337, 339, 338, 341}},
      {"Gyro", 115, {384, 385}}}},
    {kAllBuilds[1].label,
     {{"Vsi", 115, {256, 257}},
      {"Asi", 115, {272, 273}},
      {"Altimetro", 115, {304, 309, 305, 306, 307}},
      {"Turn", 115, {337, 339, 338, 341}},
      {"Gyro", 115, {384, 385}}}},
    {kAllBuilds[2].label,
     {{"Vsi", 115, {256, 257}},
      {"Asi", 115, {272, 273}},
      {"Turn", 115, {353, 355, 354, 357}},
      {"Altimetro", 115, {304, 309, 305, 306, 307}},
      {"Gyro", 115, {384, 385}},
      {"Adf", 110, {320, 324, 322, 321}},
      {"Vor12", 100, {336, 344, 340, 338, 337}},
      {"Clock", 70, {288, 289, 290, 291}},
      {"AutoClose", 70, {400}}}},
    {kAllBuilds[3].label,
     {{"Adf", 110, {304, 308, 306, 305}},
      {"Clock", 70, {336, 337, 338, 339}},
      {"Vor12", 100, {352, 360, 356, 354, 353}},
      {"Warning_stall", 60, {320, 322}}}},
};

// The .bmp files each build ships. Besides the elements' own numbers, they hold the second bitmap
// of each sprite and moving image, such as 310 after the altimeter card's 309 and 386 after the
// gyro's 385. In the FlightInstruments builds they lack 340, the Turn flag's uncovered frame.
const std::map<std::string, std::set<int>> kCarriedBitmaps = {
    {kAllBuilds[0].label, {256, 257, 272, 273, 288, 289, 304, 305, 306, 307, 309, 310,
                           337, 338, 339, 341, 354, 355, 357, 358, 384, 385, 386}},
    {kAllBuilds[1].label,
     {256, 257, 272, 273, 304, 305, 306, 307, 309, 310, 337, 338, 339, 341, 384, 385, 386}},
    {kAllBuilds[2].label,
     {256, 257, 272, 273, 288, 289, 290, 291, 304, 305, 306, 307, 309, 310, 320, 321, 322, 324,
      325, 336, 337, 338, 340, 341, 342, 344, 345, 353, 354, 355, 357, 384, 385, 386, 400}},
    {kAllBuilds[3].label, {304, 305, 306, 308, 309, 320, 322, 323, 336, 337,
                           338, 339, 352, 353, 354, 356, 357, 358, 360, 361}},
};

// One element as the bench prints it, without its bitmap number (which
// differs between builds).
std::string without_bitmap(const host::ElementState& s) {
  // Indents two spaces per depth level, as the strings in kElementTrees do, before the bench's
  // record text.
  std::string line = std::string(static_cast<std::size_t>(2 * s.depth), ' ') +
                     host::record_text::element(s.record);
  // kind_end is the space after the kind word. The erase removes that space and the following
  // word, so "kind X rest" becomes "kind rest". With no later space, the erase runs to the end.
  const std::size_t kind_end = line.find(' ', static_cast<std::size_t>(2 * s.depth));
  return line.erase(kind_end, line.find(' ', kind_end + 1) - kind_end);
}

// Element trees of every gauge, identical in every build that lists it
// except for the altimeter face's flags (checked on their own).
const std::map<std::string, std::vector<std::string>> kElementTrees = {
    {"Vsi",
     {"static @0,0 flags 0x81 fail 19:1,3:2",
      "  needle @155,151 pivot 62,10 flags 0x3 var 65 turn 6 scale 296,168=-2000 244,263=-1500 "
      "125,294=-1000 30,234=-500 18,150=0 28,65=500 122,4=1000 242,35=1500 295,131=2000 cb"}},
    {"Asi",
     {"static @0,0 flags 0x81",
      "  needle @151,151 pivot 51,10 flags 0x3 fail 6:1,3:1 var 61 turn 6 scale 152,60=0 200,71=40 "
      "236,113=60 234,186=80 173,237=100 86,210=120 65,120=140 124,60=160 cb"}},
    {"Rpm",
     {"static @0,0 flags 0x81", "  moving @80,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 ycb",
      "  moving @112,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 ycb",
      "  moving @144,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 ycb",
      "  moving @176,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 ycb",
      "  moving @206,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..99 ycb",
      "    needle @151,154 pivot 36,19 flags 0x3 var 390 turn 6 scale 49,258=300 24,226=500 "
      "7,120=1000 67,31=1500 171,7=2000 264,58=2500 297,154=3000 261,246=3500 cb"}},
    {"Altimetro",
     {"static @0,0 flags FACE",
      "  sprite @229,130 pivot 154,156 flags 0x81 fail 7:1,3:1 x 0*0 y 0*0 rot 76*1 tex 1.1,1.1 "
      "rotcb",
      "    needle @149,150 pivot 17,16 flags 0x3 fail 7:1,3:1 var 74 turn 0 scale 156,41=0 "
      "155,41=999 cb",
      "      needle @149,150 pivot 15,12 flags 0x3 fail 7:1,3:1 var 74 turn 0 scale 156,41=0 "
      "155,41=999 cb",
      "        needle @149,150 pivot 50,7 flags 0x3 fail 7:1,3:1 var 74 turn 0 scale 156,41=0 "
      "155,41=999 cb"}},
    {"Turn",
     {"static @0,0 flags 0x81 fail 18:0", "  icon @218,119 flags 0x2 var 279 frames 2 cb",
      "    slider @138,190 flags 0x83 x 69*0.5625 y 69*1 ycb",
      "      needle @151,147 pivot 97,37 flags 0x83 fail 18:1,20:2 var 70 turn 6 scale 205,76=-900 "
      "237,110=-546 250,147=0 240,178=546 213,220=900 cb"}},
    {"Gyro",
     {"static @0,0 flags 0x1",
      "  sprite @18,16 pivot 150,150 flags 0x83 fail 11:1,4:1,2:1 x 0*0 y 0*0 rot 84*1 tex "
      "0.95,0.95"}},
    {"Adf",
     {"static @0,0 flags 0x1",
      "  sprite @15,14 pivot 150,150 flags 0x83 x 0*0 y 0*0 rot 22*1 tex 0.96,0.96",
      "    needle @150,150 pivot 89,7 flags 0x3 fail 20:2,21:2,5:2 var 39 turn 0 cb",
      "      static @0,0 flags 0x1"}},
    {"Vor12",
     {"static @0,0 flags 0x1",
      "  sprite @18,16 pivot 150,150 flags 0x83 x 0*0 y 0*0 rot 854*1 tex 0.96,0.96",
      "    icon @179,139 flags 0x3 fail 20:2,14:2 var 43 frames 3 cb",
      "      needle @149,50 pivot -25,5 flags 0x3 fail 20:2,14:2 var 849 turn 6 scale 232,190=1 "
      "147,200=0 57,190=-1",
      "        static @141,55 flags 0x1"}},
    {"Clock",
     {"static @0,0 flags 0x1",
      "  needle @154,148 pivot 11,11 flags 0x3 var 3 turn 0 scale 157,35=0 101,51=11",
      "    needle @154,148 pivot 11,11 flags 0x3 var 4 turn 0 scale 157,35=0 145,37=59",
      "      needle @154,148 pivot 52,7 flags 0x3 var 5 turn 0 scale 157,35=0 145,37=59"}},
    {"Warning_stall",
     {"static @0,0 flags 0x3", "  icon @0,0 flags 0x7 fail 20:3,21:3 var 67 frames 2 cb"}},
    {"AutoClose", {"static @0,0 flags 0x1"}},
};

// The bitmap numbers an element draws from: sprites and moving images show
// through the next number, icons have one bitmap per frame.
std::set<int> bitmaps_drawn(const gauge::ElementHeader* e) {
  using namespace gauge;
  const int id = e->resource_id;
  // Sprites and moving images draw id and id + 1, so the card sprite 309 needs both 309 and 310.
  if (e->kind == kSprite || e->kind == kMovingImage) return {id, id + 1};
  if (e->kind == kIcon) {
    std::set<int> frames;
    // The icon record is read as an IconElement for its frame count. Frames run from id to id +
    // frame_count - 1, and a count of 0 gives an empty set.
    const auto* ic = reinterpret_cast<const IconElement*>(e);
    for (std::uint32_t i = 0; i < ic->frame_count; ++i) frames.insert(id + static_cast<int>(i));
    return frames;
  }
  // Every other kind draws its id alone.
  return {id};
}

std::set<int> bitmap_files(const host::LoadedModule& m) {
  std::set<int> numbers;
  // Each .bmp file's stem is read as its number; files with other extensions are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(m.bitmap_dir()))
    if (entry.path().extension() == ".bmp") numbers.insert(std::stoi(entry.path().stem().string()));
  return numbers;
}

TEST_F(InstrumentBuilds, EachBuildListsItsGaugesInOrderWithTheirTrees) {
  for (const Build& build : kAllBuilds) {
    SCOPED_TRACE(build.label);
    host::LoadedModule& m = load(build);
    const std::vector<ListedGauge>& expected = kGaugeLists.at(build.label);
    const auto gauges = m.gauges();
    // A count mismatch stops here, since the loop below indexes both lists by position.
    ASSERT_EQ(gauges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const gauge::GaugeHeader* g = gauges[i];
      ASSERT_STREQ(g->name, expected[i].name);
      SCOPED_TRACE(g->name);
      EXPECT_EQ(g->default_width_mm, expected[i].width_mm);
      const bool auto_close = std::string(g->name) == "AutoClose";
      // Only AutoClose lacks mouse areas and has a callback; every other gauge is the reverse.
      EXPECT_EQ(g->mouse_areas == nullptr, auto_close);
      EXPECT_EQ(g->callback != nullptr, auto_close);

      // Placing the gauge gives its element states in tree order, each with its depth.
      host::GaugeInstance& placed = host.place_gauge(m, g->name);
      std::vector<std::string> tree = kElementTrees.at(g->name);
      std::vector<std::string> described;
      std::vector<int> bitmaps;
      for (const host::ElementState& s : placed.elements()) {
        // Each element record points back to the header it was placed from.
        EXPECT_EQ(s.record->gauge, g);
        described.push_back(without_bitmap(s));
        // Only each element's own id is listed, not id + 1 or further icon frames.
        bitmaps.push_back(s.record->resource_id);
      }
      // Only the face's flags differ: 0x81 in the full FlightInstruments build and 0x1 in the
      // others.
      if (std::string(g->name) == "Altimetro")
        tree[0].replace(tree[0].find("FACE"), 4,
                        build.label == kAllBuilds[0].label ? "0x81" : "0x1");
      EXPECT_EQ(described, tree);
      EXPECT_EQ(bitmaps, expected[i].bitmaps);
      host.remove_gauge(placed);
    }
    // Unloaded before the next load, since the two FlightInstruments builds share a file name.
    host.unload_module(m);
  }
}

TEST_F(InstrumentBuilds, EachBuildCarriesExactlyTheBitmapsItsGaugesDraw) {
  for (const Build& build : kAllBuilds) {
    SCOPED_TRACE(build.label);
    host::LoadedModule& m = load(build);
    // The module's .bmp numbers are compared both with the expected list and with the union of
    // drawn numbers.
    const std::set<int> carried = bitmap_files(m);
    EXPECT_EQ(carried, kCarriedBitmaps.at(build.label));

    std::set<int> drawn;
    std::set<int> turn_flag_frames;
    for (const gauge::GaugeHeader* g : m.gauges()) {
      host::GaugeInstance& placed = host.place_gauge(m, g->name);
      for (const host::ElementState& s : placed.elements()) {
        const std::set<int> numbers = bitmaps_drawn(s.record);
        drawn.insert(numbers.begin(), numbers.end());
        // Keeps the Turn icon's frames. NavInstruments lists no Turn, so there the set stays empty
        // and the check below is skipped.
        if (std::string(g->name) == "Turn" && s.record->kind == gauge::kIcon)
          turn_flag_frames = numbers;
      }
    }
    // The turn coordinator's flag cover has a second frame with no bitmap.
    if (!turn_flag_frames.empty()) {
      ASSERT_EQ(turn_flag_frames.size(), 2u);
      // The higher of the two frames is the uncovered flag. In the full build the icon is 339 with
      // 2 frames, so this is 340, which is not carried.
      const int uncovered_flag = *turn_flag_frames.rbegin();
      EXPECT_EQ(carried.count(uncovered_flag), 0u);
      drawn.erase(uncovered_flag);
    }
    // With that frame removed, every drawn number is carried and every carried number is drawn.
    EXPECT_EQ(drawn, carried);
    host.unload_module(m);
  }
}

}  // namespace
