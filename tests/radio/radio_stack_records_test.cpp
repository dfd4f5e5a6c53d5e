// The records of RadioStack as the host reads them: gauge list, headers,
// element trees and mouse-area lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using test_support::HostTest;

class RadioStackRecords : public HostTest {};

// A failure list as "key:action,..." and a selection sequence as "id:first-last,...".
std::string failures_text(const gauge::FailureRecord* f) {
  std::string out;
  for (int i = 0; f && f[i].key != 0 && i < 16; ++i) {
    if (!out.empty()) out += ",";
    out += std::to_string(f[i].key) + ":" + std::to_string(f[i].action);
    EXPECT_EQ(f[i].reserved, 0u);
  }
  return out;
}

std::string selections_text(const gauge::SelectionRecord* s) {
  std::string out;
  for (int i = 0; s && s[i].selection_id != 0 && i < 16; ++i) {
    if (!out.empty()) out += ",";
    out += std::to_string(s[i].selection_id) + ":" + std::to_string(s[i].first_char) + "-" +
           std::to_string(s[i].last_char);
  }
  return out;
}

struct ElementRow {
  int depth;
  std::uint32_t kind;
  std::int32_t bitmap;
  std::int32_t x, y;
  std::uint32_t token;  // icons and moving images (vertical); a string's first variable
  std::uint32_t frames;
  std::uint32_t flags;
  const char* failures;
};

constexpr std::uint32_t S = gauge::kStaticImage, I = gauge::kIcon, M = gauge::kMovingImage,
                        T = gauge::kString;

const std::vector<ElementRow> kRadioMain = {
    {0, S, 272, 0, 0, 0, 0, 0x3, ""},
    {1, I, 277, 158, 38, 0, 3, 0x1, ""},
    {1, M, 274, 125, 65, 23, 0, 0x3, "20:1,21:1,9:0"},
    {2, M, 274, 105, 65, 23, 0, 0x3, "20:1,21:1,9:0"},
    {3, M, 274, 75, 65, 23, 0, 0x3, "20:1,21:1,9:0"},
    {4, M, 274, 55, 65, 23, 0, 0x3, "20:1,21:1,9:0"},
    {1, I, 368, 437, 40, 0, 3, 0x1, ""},
    {1, M, 274, 398, 65, 24, 0, 0x3, "20:1,21:1,14:0"},
    {2, M, 274, 378, 65, 24, 0, 0x3, "20:1,21:1,14:0"},
    {3, M, 274, 348, 65, 24, 0, 0x3, "20:1,21:1,14:0"},
    {4, M, 274, 328, 65, 24, 0, 0x3, "20:1,21:1,14:0"},
    {1, M, 305, 376, 421, 38, 0, 0x3, ""},
    {2, M, 305, 274, 421, 38, 0, 0x3, "20:1,21:1,17:0"},
    {3, M, 305, 170, 421, 38, 0, 0x3, "20:1,21:1,17:0"},
    {4, M, 305, 62, 421, 38, 0, 0x3, "20:1,21:1,17:0"},
    {1, I, 307, 501, 409, 0, 1, 0x7, "20:1,21:1,17:0"},
    {1, I, 309, 456, 442, 0, 5, 0x3, ""},
    {1, I, 291, 405, 325, 0, 2, 0x1, ""},
    {1, I, 294, 178, 347, 0, 2, 0x1, ""},
    {1, T, -1, 60, 286, 870, 0, 0x7, "20:3,21:3,9:0"},
    {1, T, -1, 220, 286, 871, 0, 0x7, "20:3,21:3,9:0"},
};

const std::vector<ElementRow> kRadioAdf = {
    {0, S, 321, 0, 0, 0, 0, 0x1, ""},
    {1, I, 323, 350, 59, 0, 2, 0x1, ""},
    {1, T, -1, 160, 13, 16, 0, 0x7, "20:3,21:3,5:0"},
};

const std::vector<ElementRow> kRadioAudio = {
    {0, S, 336, 0, 0, 0, 0, 0x1, ""},
    {1, I, 338, 22, 26, 354, 3, 0x7, "20:2,21:2"},
    {1, I, 342, 154, 22, 874, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 197, 22, 875, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 241, 22, 877, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 285, 22, 878, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 330, 22, 879, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 420, 22, 880, 1, 0x7, "20:2,21:2"},
    {1, I, 342, 375, 22, 881, 1, 0x7, "20:2,21:2"},
};

const std::vector<ElementRow> kRadioComSw = {
    {0, S, 352, 0, 0, 0, 0, 0x1, ""},
    {1, I, 354, 0, 0, 0, 2, 0x3, ""},
};

const std::vector<ElementRow> kRadioAdfSw = {
    {0, S, 352, 0, 0, 0, 0, 0x1, ""},
    {1, I, 354, 0, 0, 880, 2, 0x3, ""},
};

struct GaugeRow {
  const char* name;
  std::uint32_t width_mm;
  const std::vector<ElementRow>* elements;
};

const GaugeRow kGauges[] = {
    {"radioMain", 200, &kRadioMain},   {"RadioAdf", 200, &kRadioAdf},
    {"RadioAudio", 200, &kRadioAudio}, {"RadioComSW", 25, &kRadioComSw},
    {"RadioAdfSW", 25, &kRadioAdfSw},
};

TEST_F(RadioStackRecords, GaugeListAndHeaders) {
  host::LoadedModule& m = host.load_module("RadioStack");
  const auto gauges = m.gauges();
  ASSERT_EQ(gauges.size(), std::size(kGauges));
  for (std::size_t i = 0; i < gauges.size(); ++i) {
    SCOPED_TRACE(kGauges[i].name);
    EXPECT_STREQ(gauges[i]->name, kGauges[i].name);
    EXPECT_EQ(gauges[i]->default_width_mm, kGauges[i].width_mm);
    EXPECT_NE(gauges[i]->mouse_areas, nullptr);
    EXPECT_EQ(gauges[i]->callback, nullptr);
  }
}

TEST_F(RadioStackRecords, ElementTreesInTreeOrder) {
  for (const GaugeRow& gauge_row : kGauges) {
    host::GaugeInstance& g = place("RadioStack", gauge_row.name);
    ASSERT_EQ(g.elements().size(), gauge_row.elements->size()) << gauge_row.name;
    for (std::size_t i = 0; i < g.elements().size(); ++i) {
      SCOPED_TRACE(std::string(gauge_row.name) + " element " + std::to_string(i));
      const ElementRow& want = (*gauge_row.elements)[i];
      const gauge::ElementHeader* el = g.element(i).record;
      EXPECT_EQ(g.element(i).depth, want.depth);
      EXPECT_EQ(el->kind, want.kind);
      EXPECT_EQ(el->resource_id, want.bitmap);
      EXPECT_EQ(el->position_x, want.x);
      EXPECT_EQ(el->position_y, want.y);
      EXPECT_EQ(el->offset_x | el->offset_y, 0);
      EXPECT_EQ(el->gauge, g.header());
      EXPECT_EQ(el->image_flags, want.flags);
      EXPECT_EQ(el->flags2 | el->reserved, 0u);
      EXPECT_EQ(failures_text(el->failures), want.failures);
      if (want.kind == I) {
        auto* icon = reinterpret_cast<const gauge::IconElement*>(el);
        EXPECT_EQ(icon->source.token, want.token);
        EXPECT_EQ(icon->frame_count, want.frames);
        EXPECT_EQ(icon->switch_mode, 0u);
        // Only the ADF switch lever shows its variable directly.
        EXPECT_EQ(icon->callback == nullptr, gauge_row.name == std::string("RadioAdfSW"));
      } else if (want.kind == M) {
        auto* drum = reinterpret_cast<const gauge::MovingImageElement*>(el);
        EXPECT_EQ(drum->x_source.token, 0u);
        EXPECT_EQ(drum->x_min, 0.0);
        EXPECT_EQ(drum->x_max, 0.0);
        EXPECT_EQ(drum->x_callback, nullptr);
        EXPECT_EQ(drum->y_source.token, want.token);
        EXPECT_EQ(drum->y_min, 0.0);
        EXPECT_EQ(drum->y_max, 9.0);
        EXPECT_NE(drum->y_callback, nullptr);
      } else if (want.kind == T) {
        auto* str = reinterpret_cast<const gauge::StringElement*>(el);
        EXPECT_EQ(str->source[0].token, want.token);
        EXPECT_NE(str->callback, nullptr);
      }
    }
  }
}

struct DisplayRow {
  const char* gauge;
  std::size_t element;
  std::uint32_t tokens[3];
  std::int32_t box_width, box_height;
  std::uint32_t text_color;
  const char* selections;
};

TEST_F(RadioStackRecords, FrequencyDisplays) {
  const DisplayRow displays[] = {
      {"radioMain", 19, {870, 0, 0}, 120, 30, 0x0A0A0A, "27:0-2,28:4-5"},
      {"radioMain", 20, {871, 0, 0}, 120, 30, 0x0A0A0A, "1:0-2,1:4-5"},
      {"RadioAdf", 2, {16, 18, 17}, 96, 40, 0x0060D0, "19:0-1,20:2-2,21:3-3"},
  };
  for (const DisplayRow& s : displays) {
    SCOPED_TRACE(std::string(s.gauge) + " element " + std::to_string(s.element));
    host::GaugeInstance& g = place("RadioStack", s.gauge);
    auto* str = reinterpret_cast<const gauge::StringElement*>(g.element(s.element).record);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(str->source[v].token, s.tokens[v]);
    EXPECT_EQ(str->box_width, s.box_width);
    EXPECT_EQ(str->box_height, s.box_height);
    EXPECT_EQ(str->text_color, s.text_color);
    EXPECT_EQ(str->background_color, 0x000000u);
    EXPECT_EQ(str->highlight_color, 0xFFFFFFu);
    EXPECT_STREQ(str->font_face, "Quartz");
    for (std::size_t c = std::strlen("Quartz"); c < sizeof str->font_face; ++c)
      EXPECT_EQ(str->font_face[c], '\0');
    EXPECT_EQ(str->font_weight, 400u);
    EXPECT_EQ(str->charset, 1u);
    EXPECT_EQ(str->placement, 37u);
    EXPECT_EQ(str->max_chars, 6u);
    EXPECT_EQ(selections_text(str->selections), s.selections);
  }
}

// One mouse record; `handler` tells a module handler from a host-sent event.
struct AreaRow {
  std::uint32_t type;
  std::int32_t x, y, w, h;
  std::int32_t cursor;
  std::uint32_t help;
  std::uint32_t flags;
  std::uint32_t event;
  bool handler;
};

constexpr std::uint32_t P = gauge::kMouseParent, C = gauge::kMouseChild, E = gauge::kMouseEndParent,
                        Z = gauge::kMouseEnd;
constexpr std::uint32_t kPress = 0x20000000, kRepeat = 0x20200000;

const AreaRow kWhole = {P, 0, 0, 0, 0, -1, 0, 0, 0, false};
const AreaRow kEndGroup = {E, 0, 0, 0, 0, -1, 0, 0, 0, false};
const AreaRow kEndList = {Z, 0, 0, 0, 0, -1, 0, 0, 0, false};

const std::vector<AreaRow> kRadioMainAreas = {
    kWhole,
    {C, 10, 150, 550, 100, 5, 0, kPress, 0, true},
    {P, 35, 65, 120, 80, -1, 0xA701, 0, 0, false},
    {C, 0, 0, 29, 60, 2, 0, kRepeat, 0x10064, false},
    {C, 30, 0, 29, 60, 1, 0, kRepeat, 0x10065, false},
    {C, 60, 0, 29, 60, 2, 0, kRepeat, 0x10066, false},
    {C, 90, 0, 29, 60, 1, 0, kRepeat, 0x10067, false},
    kEndGroup,
    {C, 158, 38, 40, 65, 2, 0, kPress, 0, true},
    {C, 208, 38, 40, 65, 1, 0, kPress, 0, true},
    {P, 300, 65, 120, 80, -1, 0xA714, 0, 0, false},
    {C, 0, 0, 29, 60, 2, 0, kRepeat, 0x10068, false},
    {C, 30, 0, 29, 60, 1, 0, kRepeat, 0x10069, false},
    {C, 60, 0, 29, 60, 2, 0, kRepeat, 0x1006A, false},
    {C, 90, 0, 29, 60, 1, 0, kRepeat, 0x1006B, false},
    kEndGroup,
    {C, 447, 40, 40, 65, 2, 0, kPress, 0, true},
    {C, 497, 40, 40, 65, 1, 0, kPress, 0, true},
    {P, 0, 400, 600, 137, -1, 0xA70A, 0, 0, false},
    {C, 456, 42, 40, 100, 2, 0, kPress, 0, true},
    {C, 500, 42, 40, 100, 1, 0, kPress, 0, true},
    {C, 62, 60, 46, 46, 1, 0, kRepeat, 0x10073, false},
    {C, 170, 60, 46, 46, 1, 0, kRepeat, 0x10074, false},
    {C, 274, 60, 46, 46, 1, 0, kRepeat, 0x10075, false},
    {C, 376, 60, 46, 46, 1, 0, kRepeat, 0x10076, false},
    kEndGroup,
    {P, 0, 260, 600, 130, -1, 0xA703, 0, 0, false},
    {C, 220, 10, 29, 44, 2, 0, kRepeat, 0, true},
    {C, 250, 10, 29, 44, 1, 0, kRepeat, 0, true},
    {C, 290, 10, 19, 44, 2, 0, kRepeat, 0, true},
    {C, 320, 10, 19, 44, 1, 0, kRepeat, 0, true},
    {C, 405, 65, 25, 40, 2, 0, kPress, 0, true},
    {C, 435, 65, 25, 40, 1, 0, kPress, 0, true},
    {C, 178, 87, 51, 32, 1, 0, kPress, 0, true},
    kEndGroup,
    kEndGroup,
    kEndList,
};

const std::vector<AreaRow> kRadioAdfAreas = {
    kWhole,
    {C, 350, 59, 20, 50, 2, 0, kPress, 0, true},
    {C, 380, 59, 50, 50, 1, 0, kPress, 0, true},
    {P, 160, 13, 200, 100, -1, 0xA709, 0, 0, false},
    {C, 16, 0, 15, 44, 1, 0, kRepeat, 0x10070, false},
    {C, 32, 0, 15, 44, 1, 0, kRepeat, 0x10071, false},
    {C, 48, 0, 15, 44, 1, 0, kRepeat, 0x10072, false},
    {C, 80, 0, 15, 44, 5, 0, kRepeat, 0x10395, false},
    kEndGroup,
    kEndGroup,
    kEndList,
};

const std::vector<AreaRow> kRadioAudioAreas = {
    kWhole,
    {P, 19, 18, 14, 18, -1, 0xAB49, 0, 0, false},
    kEndGroup,
    {P, 19, 37, 14, 18, -1, 0xAB47, 0, 0, false},
    kEndGroup,
    {P, 19, 58, 14, 18, -1, 0xAB48, 0, 0, false},
    kEndGroup,
    {C, 154, 22, 16, 24, 5, 0, kPress, 0x1039F, false},
    {C, 197, 22, 16, 24, 5, 0, kPress, 0x103A0, false},
    {C, 241, 22, 16, 24, 5, 0, kPress, 0x10132, false},
    {C, 285, 22, 16, 24, 5, 0, kPress, 0x10133, false},
    {C, 330, 21, 16, 24, 5, 0, kPress, 0x10134, false},
    {C, 375, 22, 16, 24, 5, 0, kPress, 0x103AD, false},
    {C, 420, 22, 16, 24, 5, 0, kPress, 0x10136, false},
    kEndGroup,
    kEndList,
};

const std::vector<AreaRow> kRadioComSwAreas = {
    kWhole,
    {C, 0, 0, 24, 19, 5, 0, kPress, 0, true},
    {C, 0, 20, 24, 19, 5, 0, kPress, 0, true},
    kEndGroup,
    kEndList,
};

const std::vector<AreaRow> kRadioAdfSwAreas = {
    kWhole,
    {C, 0, 0, 24, 39, 5, 0, kPress, 0x10136, false},
    kEndGroup,
    kEndList,
};

TEST_F(RadioStackRecords, MouseAreaLists) {
  const std::pair<const char*, const std::vector<AreaRow>*> lists[] = {
      {"radioMain", &kRadioMainAreas},   {"RadioAdf", &kRadioAdfAreas},
      {"RadioAudio", &kRadioAudioAreas}, {"RadioComSW", &kRadioComSwAreas},
      {"RadioAdfSW", &kRadioAdfSwAreas},
  };
  host::LoadedModule& m = host.load_module("RadioStack");
  for (const auto& [name, areas] : lists) {
    const gauge::MouseRect* list = m.find_gauge(name)->mouse_areas;
    for (std::size_t i = 0; i < areas->size(); ++i) {
      SCOPED_TRACE(std::string(name) + " mouse record " + std::to_string(i));
      const AreaRow& want = (*areas)[i];
      const gauge::MouseRect& r = list[i];
      EXPECT_EQ(r.type, want.type);
      EXPECT_EQ(r.x, want.x);
      EXPECT_EQ(r.y, want.y);
      EXPECT_EQ(r.width, want.w);
      EXPECT_EQ(r.height, want.h);
      EXPECT_EQ(r.cursor, want.cursor);
      EXPECT_EQ(r.help_id, want.help);
      EXPECT_EQ(r.flags, want.flags);
      EXPECT_EQ(r.event_id, want.event);
      EXPECT_EQ(r.handler != nullptr, want.handler);
      EXPECT_EQ(r.reserved, 0u);
      if (r.type == gauge::kMouseEnd) break;
    }
  }
}

}  // namespace
