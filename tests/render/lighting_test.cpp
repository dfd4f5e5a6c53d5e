// The panel in the cockpit's light, through the test module's Text gauge: a
// face (not luminous) under two strings (luminous), one on a grey box.
#include <gtest/gtest.h>

#include "frame/sim_vars.h"
#include "render_support.h"

namespace {

using render::LightLevel;

class Lighting : public render_test::PanelTest {
 protected:
  struct Seen {
    render::Rgba face, readout_box;
  };
  // The gauge at its own size (140 x 80) in this light.
  Seen seen(LightLevel level, bool panel_lights) {
    if (!panel) one_gauge("RenderFixture!Text", 0, 0, 140, 140, 80);
    panel->set_light(level);
    host.sim().set(gauge::var::kPanelLights, panel_lights ? 1 : 0);
    const render::Image image = frame_and_render();
    // (3, 3) is face only; (12, 52) is inside the readout's box, left of its text.
    return Seen{image.at(3, 3), image.at(12, 52)};
  }
};

bool darker(render::Rgba a, render::Rgba b) { return a.r < b.r && a.g < b.g && a.b < b.b; }

TEST_F(Lighting, LuminousElementsKeepTheirDayColourAndTheOthersDarken) {
  const Seen day = seen(LightLevel::kDay, false);
  EXPECT_EQ(seen(LightLevel::kDay, true).face, day.face) << "the flood light adds nothing by day";
  struct Case {
    LightLevel level;
    bool panel_lights, face_darker;  // at dusk the flood light may match the day in red
  } const cases[] = {{LightLevel::kDusk, false, true},
                     {LightLevel::kDusk, true, false},
                     {LightLevel::kNight, false, true},
                     {LightLevel::kNight, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level) * 10 + c.panel_lights);
    const Seen s = seen(c.level, c.panel_lights);
    EXPECT_EQ(s.readout_box, day.readout_box);
    if (c.face_darker) {
      EXPECT_TRUE(darker(s.face, day.face));
    }
  }
  EXPECT_TRUE(darker(seen(LightLevel::kNight, false).face, seen(LightLevel::kDusk, false).face));
}

TEST_F(Lighting, PanelLightsBrightenTheFaceAtNightInAWarmLight) {
  const render::Rgba dark = seen(LightLevel::kNight, false).face;
  const render::Rgba lit = seen(LightLevel::kNight, true).face;
  EXPECT_TRUE(darker(dark, lit));
  // Warm: red gains most, blue least, on a face that is bluish grey by day.
  EXPECT_GT(lit.r - dark.r, lit.g - dark.g);
  EXPECT_GT(lit.g - dark.g, lit.b - dark.b);
}

}  // namespace
