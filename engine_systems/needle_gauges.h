// The shapes of the read-only engine indicators: a dial with one needle, and
// a strip of small dials whose needles are covered at their pivot ends. Their
// mouse areas only carry a help id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/gauge_records.h"
#include "frame/module.h"
#include "frame/module_var.h"

namespace engine_systems {

inline constexpr std::int32_t kNeedleMaxTurnDeg = 6;

struct NeedleSpec {
  std::int32_t bitmap;
  std::int32_t x, y;              // pivot on the gauge
  std::int32_t pivot_x, pivot_y;  // pivot in the needle bitmap
  const gauge::FailureRecord* failures;
  std::uint32_t token;
  gauge::NeedleCallback callback;
  std::span<gauge::NonlinearityEntry> scale;
};

constexpr gauge::NeedleElement make_needle(const gauge::GaugeHeader* owner,
                                           gauge::ElementHeader* const* children,
                                           const NeedleSpec& s) {
  using namespace gauge;
  return NeedleElement{
      .common = {.kind = kNeedle,
                 .resource_id = s.bitmap,
                 .position_x = s.x,
                 .position_y = s.y,
                 .offset_x = s.pivot_x,
                 .offset_y = s.pivot_y,
                 .gauge = owner,
                 .children = children,
                 .failures = s.failures,
                 .image_flags = kImageFlag3},
      .source = bind_var(s.token),
      .table = s.scale.data(),
      .table_entries = static_cast<std::uint32_t>(s.scale.size()),
      .max_turn_deg = kNeedleMaxTurnDeg,
      .callback = s.callback,
  };
}

constexpr gauge::StaticImageElement make_image(const gauge::GaugeHeader* owner, std::int32_t bitmap,
                                               std::uint32_t image_flags,
                                               const gauge::FailureRecord* failures,
                                               gauge::ElementHeader* const* children) {
  return gauge::StaticImageElement{.common = {.kind = gauge::kStaticImage,
                                              .resource_id = bitmap,
                                              .gauge = owner,
                                              .children = children,
                                              .failures = failures,
                                              .image_flags = image_flags}};
}

// A face with one needle over it.
struct DialGauge {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::NeedleElement needle;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* face_children[2];
  gauge::MouseRect mouse[3];  // help id only: these gauges take no clicks
};

struct DialSpec {
  const char* name;
  std::uint32_t width_mm;
  std::uint32_t help_id;
  std::int32_t face_bitmap;
  const gauge::FailureRecord* face_failures;
  NeedleSpec needle;
};

constexpr DialGauge make_dial_gauge(DialGauge& self, const DialSpec& s) {
  using namespace gauge;
  return DialGauge{
      .header = make_gauge_header(s.name, self.roots, s.width_mm, self.mouse),
      .face =
          make_image(&self.header, s.face_bitmap, kImageFlag1, s.face_failures, self.face_children),
      .needle = make_needle(&self.header, nullptr, s.needle),
      .roots = {&self.face.common, nullptr},
      .face_children = {&self.needle.common, nullptr},
      .mouse = {mouse_whole_gauge(s.help_id), mouse_end_parent(), mouse_end()},
  };
}

// The engine strips: a face, its needles, and a cover over the needles'
// pivot ends. Each element's one child is the next one drawn.
inline constexpr std::int32_t kStripCoverBitmap = 261;
inline constexpr std::uint32_t kStripWidthMm = 250;

template <std::size_t Needles>
struct EngineStrip {
  gauge::GaugeHeader header;
  gauge::StaticImageElement face;
  gauge::NeedleElement needles[Needles];
  gauge::StaticImageElement pivot_cover;
  gauge::ElementHeader* roots[2];
  gauge::ElementHeader* next_drawn[Needles + 1][2];
  gauge::MouseRect mouse[3];  // help id only: these gauges take no clicks
};

template <std::size_t Needles>
constexpr EngineStrip<Needles> make_engine_strip(EngineStrip<Needles>& self, const char* name,
                                                 std::int32_t face_bitmap,
                                                 const gauge::FailureRecord* failures,
                                                 const std::array<NeedleSpec, Needles>& needles) {
  using namespace gauge;
  EngineStrip<Needles> g{};
  g.header = make_gauge_header(name, self.roots, kStripWidthMm, self.mouse);
  g.face = make_image(&self.header, face_bitmap, kImageFlag2, failures, self.next_drawn[0]);
  for (std::size_t i = 0; i < Needles; ++i) {
    g.needles[i] = make_needle(&self.header, self.next_drawn[i + 1], needles[i]);
    g.next_drawn[i][0] = &self.needles[i].common;
  }
  g.next_drawn[Needles][0] = &self.pivot_cover.common;
  g.pivot_cover = make_image(&self.header, kStripCoverBitmap, kImageFlag1, failures, nullptr);
  g.roots[0] = &self.face.common;
  g.mouse[0] = mouse_whole_gauge();
  g.mouse[1] = mouse_end_parent();
  g.mouse[2] = mouse_end();
  return g;
}

}  // namespace engine_systems
