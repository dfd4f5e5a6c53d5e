// The lowest two records of a round instrument with a compass card: the face,
// and the card turning over it about the middle of its texture. Whatever the
// instrument draws above the card (needles, flags) hangs from the card.
#pragma once

#include <cstdint>

#include "frame/element_builders.h"
#include "frame/gauge_records.h"

namespace instruments {

struct CompassCardSpec {
  std::int32_t bitmap;
  std::int32_t x, y;  // of the card's window on the face
  std::uint32_t token;
  float texture_scale;
  const gauge::FailureRecord* failures = nullptr;
};

struct CardFace {
  gauge::StaticImageElement face;
  gauge::SpriteElement card;
  gauge::ElementHeader* face_children[2];
  gauge::ElementHeader* card_children[2];
};

namespace card_face_detail {

constexpr CardFace make(const gauge::GaugeHeader& owner, CardFace& self, std::int32_t face_bitmap,
                        const CompassCardSpec& card, gauge::ElementHeader* const* card_children,
                        gauge::ElementHeader* above_card) {
  constexpr std::int32_t kTextureCentrePx = 150;
  return {
      .face = gauge::make_image(&owner, self.face_children, {.bitmap = face_bitmap}),
      .card = gauge::make_card(&owner, card_children,
                               {.bitmap = card.bitmap,
                                .x = card.x,
                                .y = card.y,
                                .centre_x = kTextureCentrePx,
                                .centre_y = kTextureCentrePx,
                                .token = card.token,
                                .texture_scale = card.texture_scale,
                                .failures = card.failures}),
      .face_children = {&self.card.common, nullptr},
      .card_children = {above_card, nullptr},
  };
}

}  // namespace card_face_detail

// `self` is the pair being defined; `above_card` is the first record drawn
// over the card.
constexpr CardFace make_card_face(const gauge::GaugeHeader& owner, CardFace& self,
                                  std::int32_t face_bitmap, const CompassCardSpec& card,
                                  gauge::ElementHeader* above_card) {
  return card_face_detail::make(owner, self, face_bitmap, card, self.card_children, above_card);
}

// The same with nothing over the card.
constexpr CardFace make_card_face(const gauge::GaugeHeader& owner, CardFace& self,
                                  std::int32_t face_bitmap, const CompassCardSpec& card) {
  return card_face_detail::make(owner, self, face_bitmap, card, nullptr, nullptr);
}

}  // namespace instruments
