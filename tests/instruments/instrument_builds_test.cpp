// What each instrument module build declares: its gauge list, every gauge's
// element tree and the bitmaps it carries.
#include "instrument_builds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using instrument_tests::Build;
using instrument_tests::format;
using instrument_tests::InstrumentTest;
using instrument_tests::kAllBuilds;

class InstrumentBuilds : public InstrumentTest {};

struct ListedGauge {
  const char* name;
  std::uint32_t width_mm;
  std::vector<int> bitmaps;  // the element's bitmap numbers in tree order
};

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

std::string scale_text(const gauge::NonlinearityEntry* table, std::uint32_t entries) {
  std::string s;
  for (std::uint32_t i = 0; i < entries; ++i)
    s += format(" %d,%d=%g", table[i].x, table[i].y, table[i].value);
  return s;
}

// One element as the gauge tables give it, without its bitmap number (which
// differs between builds): indentation for depth, kind, position, pivot or
// texture centre, image flags, failures, then the kind's own parameters.
std::string describe(const host::ElementState& s) {
  using namespace gauge;
  const ElementHeader* e = s.record;
  static const char* const kinds[] = {"static", "needle", "string", "slider",
                                      "icon",   "moving", "sprite"};
  std::string d(static_cast<std::size_t>(2 * s.depth), ' ');
  d += e->kind < 7 ? kinds[e->kind] : "?";
  d += format(" @%d,%d", e->position_x, e->position_y);
  if (e->offset_x || e->offset_y) d += format(" off %d,%d", e->offset_x, e->offset_y);
  d += format(" flags 0x%x", static_cast<unsigned>(e->image_flags));
  if (e->failures) {
    d += " fail";
    for (const FailureRecord* f = e->failures; f->key; ++f)
      d += format(" %u:%u", static_cast<unsigned>(f->key), static_cast<unsigned>(f->action));
  }
  switch (e->kind) {
    case kNeedle: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      d += format(" src %u turn %d", static_cast<unsigned>(n->source.token), n->max_turn_deg);
      if (n->callback) d += " cb";
      if (n->table) d += format(" scale%s", scale_text(n->table, n->table_entries).c_str());
      break;
    }
    case kSlider: {
      auto* sl = reinterpret_cast<const SliderElement*>(e);
      d += format(" x %u*%g", static_cast<unsigned>(sl->x_source.token), sl->x_scale);
      if (sl->x_callback) d += " cb";
      d += format(" y %u*%g", static_cast<unsigned>(sl->y_source.token), sl->y_scale);
      if (sl->y_callback) d += " cb";
      break;
    }
    case kIcon: {
      auto* ic = reinterpret_cast<const IconElement*>(e);
      d += format(" src %u frames %u mode %u", static_cast<unsigned>(ic->source.token),
                  static_cast<unsigned>(ic->frame_count), static_cast<unsigned>(ic->switch_mode));
      if (ic->callback) d += " cb";
      break;
    }
    case kMovingImage: {
      auto* mi = reinterpret_cast<const MovingImageElement*>(e);
      d += format(" x %u %g..%g", static_cast<unsigned>(mi->x_source.token), mi->x_min, mi->x_max);
      if (mi->x_callback) d += " cb";
      d += format(" y %u %g..%g", static_cast<unsigned>(mi->y_source.token), mi->y_min, mi->y_max);
      if (mi->y_callback) d += " cb";
      break;
    }
    case kSprite: {
      auto* sp = reinterpret_cast<const SpriteElement*>(e);
      d += format(" x %u*%g y %u*%g rot %u*%g tex %g,%g", static_cast<unsigned>(sp->x_source.token),
                  sp->x_factor, static_cast<unsigned>(sp->y_source.token), sp->y_factor,
                  static_cast<unsigned>(sp->rotation_source.token), sp->rotation_factor,
                  static_cast<double>(sp->texture_scale_x),
                  static_cast<double>(sp->texture_scale_y));
      if (sp->x_callback || sp->y_callback) d += " xy-cb";
      if (sp->rotation_callback) d += " cb";
      break;
    }
    default:
      break;
  }
  return d;
}

// Element trees of every gauge, identical in every build that lists it
// except for the altimeter face's flags (checked on their own).
const std::map<std::string, std::vector<std::string>> kElementTrees = {
    {"Vsi",
     {"static @0,0 flags 0x81 fail 19:1 3:2",
      "  needle @155,151 off 62,10 flags 0x3 src 65 turn 6 cb scale 296,168=-2000 "
      "244,263=-1500 125,294=-1000 30,234=-500 18,150=0 28,65=500 122,4=1000 242,35=1500 "
      "295,131=2000"}},
    {"Asi",
     {"static @0,0 flags 0x81",
      "  needle @151,151 off 51,10 flags 0x3 fail 6:1 3:1 src 61 turn 6 cb scale 152,60=0 "
      "200,71=40 236,113=60 234,186=80 173,237=100 86,210=120 65,120=140 124,60=160"}},
    {"Rpm",
     {"static @0,0 flags 0x81", "  moving @80,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 cb",
      "  moving @112,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 cb",
      "  moving @144,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 cb",
      "  moving @176,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..9 cb",
      "  moving @206,191 flags 0x3 fail 20:1 x 0 0..0 y 607 0..99 cb",
      "    needle @151,154 off 36,19 flags 0x3 src 390 turn 6 cb scale 49,258=300 24,226=500 "
      "7,120=1000 67,31=1500 171,7=2000 264,58=2500 297,154=3000 261,246=3500"}},
    {"Altimetro",
     {"static @0,0 flags FACE",
      "  sprite @229,130 off 154,156 flags 0x81 fail 7:1 3:1 x 0*0 y 0*0 rot 76*1 tex 1.1,1.1 cb",
      "    needle @149,150 off 17,16 flags 0x3 fail 7:1 3:1 src 74 turn 0 cb scale 156,41=0 "
      "155,41=999",
      "      needle @149,150 off 15,12 flags 0x3 fail 7:1 3:1 src 74 turn 0 cb scale 156,41=0 "
      "155,41=999",
      "        needle @149,150 off 50,7 flags 0x3 fail 7:1 3:1 src 74 turn 0 cb scale 156,41=0 "
      "155,41=999"}},
    {"Turn",
     {"static @0,0 flags 0x81 fail 18:0", "  icon @218,119 flags 0x2 src 279 frames 2 mode 0 cb",
      "    slider @138,190 flags 0x83 x 69*0.5625 y 69*1 cb",
      "      needle @151,147 off 97,37 flags 0x83 fail 18:1 20:2 src 70 turn 6 cb scale "
      "205,76=-900 237,110=-546 250,147=0 240,178=546 213,220=900"}},
    {"Gyro",
     {"static @0,0 flags 0x1",
      "  sprite @18,16 off 150,150 flags 0x83 fail 11:1 4:1 2:1 x 0*0 y 0*0 rot 84*1 tex "
      "0.95,0.95"}},
    {"Adf",
     {"static @0,0 flags 0x1",
      "  sprite @15,14 off 150,150 flags 0x83 x 0*0 y 0*0 rot 22*1 tex 0.96,0.96",
      "    needle @150,150 off 89,7 flags 0x3 fail 20:2 21:2 5:2 src 39 turn 0 cb",
      "      static @0,0 flags 0x1"}},
    {"Vor12",
     {"static @0,0 flags 0x1",
      "  sprite @18,16 off 150,150 flags 0x83 x 0*0 y 0*0 rot 854*1 tex 0.96,0.96",
      "    icon @179,139 flags 0x3 fail 20:2 14:2 src 43 frames 3 mode 0 cb",
      "      needle @149,50 off -25,5 flags 0x3 fail 20:2 14:2 src 849 turn 6 scale 232,190=1 "
      "147,200=0 57,190=-1",
      "        static @141,55 flags 0x1"}},
    {"Clock",
     {"static @0,0 flags 0x1",
      "  needle @154,148 off 11,11 flags 0x3 src 3 turn 0 scale 157,35=0 101,51=11",
      "    needle @154,148 off 11,11 flags 0x3 src 4 turn 0 scale 157,35=0 145,37=59",
      "      needle @154,148 off 52,7 flags 0x3 src 5 turn 0 scale 157,35=0 145,37=59"}},
    {"Warning_stall",
     {"static @0,0 flags 0x3", "  icon @0,0 flags 0x7 fail 20:3 21:3 src 67 frames 2 mode 0 cb"}},
    {"AutoClose", {"static @0,0 flags 0x1"}},
};

// The bitmap numbers an element draws from: sprites and moving images show
// through the next number, icons have one bitmap per frame.
std::set<int> bitmaps_drawn(const gauge::ElementHeader* e) {
  using namespace gauge;
  const int id = e->resource_id;
  if (e->kind == kSprite || e->kind == kMovingImage) return {id, id + 1};
  if (e->kind == kIcon) {
    std::set<int> frames;
    const auto* ic = reinterpret_cast<const IconElement*>(e);
    for (std::uint32_t i = 0; i < ic->frame_count; ++i) frames.insert(id + static_cast<int>(i));
    return frames;
  }
  return {id};
}

std::set<int> bitmap_files(const host::LoadedModule& m) {
  std::set<int> numbers;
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
    ASSERT_EQ(gauges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const gauge::GaugeHeader* g = gauges[i];
      ASSERT_STREQ(g->name, expected[i].name);
      SCOPED_TRACE(g->name);
      EXPECT_EQ(g->default_width_mm, expected[i].width_mm);
      const bool auto_close = std::string(g->name) == "AutoClose";
      EXPECT_EQ(g->mouse_areas == nullptr, auto_close);
      EXPECT_EQ(g->callback != nullptr, auto_close);

      host::GaugeInstance& placed = host.place_gauge(m, g->name);
      std::vector<std::string> tree = kElementTrees.at(g->name);
      std::vector<std::string> described;
      std::vector<int> bitmaps;
      for (const host::ElementState& s : placed.elements()) {
        EXPECT_EQ(s.record->gauge, g);
        EXPECT_EQ(s.record->flags2 | s.record->reserved, 0u);
        described.push_back(describe(s));
        bitmaps.push_back(s.record->resource_id);
      }
      if (std::string(g->name) == "Altimetro")
        tree[0].replace(tree[0].find("FACE"), 4,
                        build.label == kAllBuilds[0].label ? "0x81" : "0x1");
      EXPECT_EQ(described, tree);
      EXPECT_EQ(bitmaps, expected[i].bitmaps);
      host.remove_gauge(placed);
    }
    host.unload_module(m);
  }
}

TEST_F(InstrumentBuilds, EachBuildCarriesExactlyTheBitmapsItsGaugesDraw) {
  for (const Build& build : kAllBuilds) {
    SCOPED_TRACE(build.label);
    host::LoadedModule& m = load(build);
    const std::set<int> carried = bitmap_files(m);
    EXPECT_EQ(carried, kCarriedBitmaps.at(build.label));

    std::set<int> drawn;
    std::set<int> turn_flag_frames;
    for (const gauge::GaugeHeader* g : m.gauges()) {
      host::GaugeInstance& placed = host.place_gauge(m, g->name);
      for (const host::ElementState& s : placed.elements()) {
        const std::set<int> numbers = bitmaps_drawn(s.record);
        drawn.insert(numbers.begin(), numbers.end());
        if (std::string(g->name) == "Turn" && s.record->kind == gauge::kIcon)
          turn_flag_frames = numbers;
      }
    }
    // The turn coordinator's flag cover has a second frame with no bitmap.
    if (!turn_flag_frames.empty()) {
      ASSERT_EQ(turn_flag_frames.size(), 2u);
      const int uncovered_flag = *turn_flag_frames.rbegin();
      EXPECT_EQ(carried.count(uncovered_flag), 0u);
      drawn.erase(uncovered_flag);
    }
    EXPECT_EQ(drawn, carried);
    host.unload_module(m);
  }
}

}  // namespace
