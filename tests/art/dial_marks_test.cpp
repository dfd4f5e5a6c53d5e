// Every value of a needle's scale has its mark on the dial exactly where the
// needle points for that value, read from the built face bitmaps.
#include "resources/generator/dial_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "art_support.h"
#include "engine_systems/dial_scales.h"
#include "instruments/dial_scales.h"

namespace {

using art_test::brightness;

// value must equal one of the scale's point values exactly, because it is looked up with ==.
struct Mark {
  double value;
  double turn_deg = 0;  // the mark lies this far clockwise of the needle (a second wing tip)
};

// points give, for each scale value, the needle tip's position. ring gives the radii searched for
// the mark.
struct Dial {
  const char* module;
  int face;
  int pivot_x, pivot_y;
  std::vector<gauge::NonlinearityEntry> points;
  art::marks::Ring ring;
  std::vector<Mark> marks;  // empty: every scale value
};

// Copies the pivot and points of a scale of any length N into a vector, so every scale fits one
// Dial.
template <std::size_t N>
Dial dial(const char* module, int face, const gauge::DialScale<N>& s, art::marks::Ring ring,
          std::vector<Mark> marks = {}) {
  return {module, face, s.pivot_x, s.pivot_y, {s.points.begin(), s.points.end()}, ring, marks};
}

// Several faces carry more than one scale: a clock face has its hour and sixty scales, bitmap 260
// has two strip scales and 263 has three.
std::vector<Dial> dials() {
  namespace in = instruments::dial;
  namespace en = engine_systems::dial;
  namespace mk = art::marks;
  std::vector<Dial> out;
  for (const char* module : {"FlightInstruments", "FlightInstrumentsVfr"}) {
    out.push_back(dial(module, 256, in::kVerticalSpeedFpm, mk::kVerticalSpeed));
    out.push_back(dial(module, 272, in::kAirspeedKnots, mk::kAirspeed));
    out.push_back(dial(module, 304, in::kAltimeterPointer, mk::kAltimeter));
  }
  out.push_back(dial("FlightInstruments", 288, in::kEngineRpm, mk::kEngineRpm));
  // the symbol's right wing tip meets the marks of 0 and +546, its left wing tip those of 0 and
  // -546;
  // +-900 are the symbol's stops and carry no mark
  const std::vector<Mark> turn_marks{{0}, {546}, {0, 180}, {-546, 180}};
  out.push_back(dial("FlightInstruments", 337, in::kTurnRate, mk::kTurnRate, turn_marks));
  out.push_back(dial("FlightInstrumentsVfr", 353, in::kTurnRate, mk::kTurnRate, turn_marks));
  out.push_back(dial("NavInstruments", 352, in::kCourseDeviation, mk::kCourseDeviation));
  out.push_back(dial("FlightInstrumentsVfr", 336, in::kCourseDeviation, mk::kCourseDeviation));
  for (auto [module, face] : {std::pair{"NavInstruments", 336}, {"FlightInstrumentsVfr", 288}}) {
    out.push_back(dial(module, face, in::kClockHour, mk::kClockHour));
    out.push_back(dial(module, face, in::kClockSixty, mk::kClockSixty));
  }
  out.push_back(dial("EngineSwitches", 260, en::kOilTemperatureF, mk::kStripScale));
  out.push_back(dial("EngineSwitches", 260, en::kOilPressurePsi, mk::kStripScale));
  out.push_back(dial("EngineSwitches", 263, en::kLeftMainGal, mk::kStripScale));
  out.push_back(dial("EngineSwitches", 263, en::kFuelPressure, mk::kStripScale));
  out.push_back(dial("EngineSwitches", 263, en::kRightMainGal, mk::kStripScale));
  out.push_back(dial("EngineSwitches", 309, en::kOutsideAirF, mk::kOutsideAir));
  out.push_back(dial("EngineSwitches", 336, en::kAmmeterAmps, mk::kAmmeter));
  out.push_back(dial("SystemsPanel", 339, en::kSuctionInHg, mk::kSuction));
  return out;
}

// The middle of the pixels at least `bright` within 4 degrees either side of `deg`
// across the ring, or NaN if there are none.
double mark_centre_deg(const render::Image& face, double cx, double cy, double r_in, double r_out,
                       double deg, int bright) {
  // Samples every 0.5 px across the ring and every 0.05 degrees within 4 degrees either side, then
  // averages the offsets of the bright samples. Bright samples spread evenly over +1 to +2 degrees
  // give deg + 1.5. A pixel hit by more samples weighs more.
  double sum = 0, weight = 0;
  for (double r = r_in; r <= r_out; r += 0.5)
    for (double d = -4; d <= 4; d += 0.05) {
      const double a = (deg + d) * std::numbers::pi / 180.0;
      // Image y grows downward, so increasing angles run clockwise on screen.
      const int x = static_cast<int>(std::floor(cx + r * std::cos(a)));
      const int y = static_cast<int>(std::floor(cy + r * std::sin(a)));
      if (brightness(face, x, y) >= bright) sum += d, weight += 1;
    }
  return weight > 0 ? deg + sum / weight : std::nan("");
}

TEST(DialArtwork, EveryScaleValueHasItsMarkWhereTheNeedlePoints) {
  host::Host host;
  // Each module is loaded once and kept for later dials on the same module.
  std::map<std::string, std::unique_ptr<host::ModuleBitmaps>> modules;
  for (const Dial& d : dials()) {
    SCOPED_TRACE(std::string(d.module) + " bitmap " + std::to_string(d.face));
    auto& bitmaps = modules[d.module];
    if (!bitmaps) bitmaps = std::make_unique<host::ModuleBitmaps>(host.load_module(d.module));
    const render::Image* face = bitmaps->get(d.face);
    // VFR bitmaps are dimmed to at most 155 per channel, so their marks are sought at 105 instead
    // of 180.
    const bool dimmed = std::string(d.module) == "FlightInstrumentsVfr";
    ASSERT_NE(face, nullptr);
    std::vector<Mark> marks = d.marks;
    // With no marks given, each scale value gets one mark at the needle itself.
    if (marks.empty())
      for (const auto& p : d.points) marks.push_back({p.value});
    for (const Mark& m : marks) {
      SCOPED_TRACE("value " + std::to_string(m.value));
      const auto& p = *std::find_if(d.points.begin(), d.points.end(),
                                    [&](const auto& e) { return e.value == m.value; });
      // Angle from the pivot to the needle tip for this value.
      const double needle =
          art_test::degrees(std::atan2(p.y - d.pivot_y, p.x - d.pivot_x)) + m.turn_deg;
      // With from_point the ring is measured out from the tip's distance: a tip 100 px from the
      // pivot with r_in 5 and r_out 15 searches from 105 to 115 px.
      const double from = d.ring.from_point ? std::hypot(p.x - d.pivot_x, p.y - d.pivot_y) : 0;
      const double mark =
          mark_centre_deg(*face, d.pivot_x + 0.5, d.pivot_y + 0.5, from + d.ring.r_in,
                          from + d.ring.r_out, needle, dimmed ? 105 : 180);
      ASSERT_FALSE(std::isnan(mark)) << "no mark";
      // The mark's centre must lie within 1 degree of the needle.
      EXPECT_NEAR(mark, needle, 1.0);
    }
  }
}

}  // namespace
