// The shapes of the read-only engine indicators: a dial with one needle, and
// a strip of small dials whose needles are covered at their pivot ends. Their
// mouse areas only carry a help id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine_systems/engine_systems_bitmaps.h"
#include "frame/element_builders.h"
#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/mouse_areas.h"
#include "frame/needle_dial.h"

namespace engine_systems {

// A face with one needle; its mouse areas only carry a help id.
template <std::size_t ScalePoints>
using DialGauge = gauge::NeedleDial<ScalePoints, gauge::MouseRecords<3>>;

// The engine strips: a face, its needles, and a cover over the needles'
// pivot ends. Each element's one child is the next one drawn.
inline constexpr std::uint32_t kStripWidthMm = 250;

template <std::size_t Needles>
struct EngineStrip {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::NeedleElement needles[Needles];
  gauge::StaticImageElement pivot_cover;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* next_drawn[Needles + 1][2];
  gauge::MouseRecords<3> mouse;  // help id only: these gauges take no clicks
};

template <std::size_t Needles>
constexpr EngineStrip<Needles> make_engine_strip(
    EngineStrip<Needles>& self, const char* name, std::int32_t face_bitmap,
    const gauge::FailureRecord* failures, const std::array<gauge::NeedleSpec, Needles>& needles) {
  using namespace gauge;
  EngineStrip<Needles> g{};
  g.header = make_gauge_header(name, self.roots, kStripWidthMm, self.mouse.items);
  g.face = make_image(&self.header, self.next_drawn[0],
                      {.bitmap = face_bitmap, .image_flags = kImageFlag2, .failures = failures});
  for (std::size_t i = 0; i < Needles; ++i) {
    g.needles[i] = make_needle(&self.header, self.next_drawn[i + 1], needles[i]);
    g.next_drawn[i][0] = &self.needles[i].common;
  }
  g.next_drawn[Needles][0] = &self.pivot_cover.common;
  g.pivot_cover =
      make_image(&self.header, nullptr,
                 {.bitmap = bitmap::engine_switches::kStripCover.number, .failures = failures});
  g.roots[0] = &self.face.common;
  g.mouse = gauge_mouse_areas(0);
  return g;
}

}  // namespace engine_systems
