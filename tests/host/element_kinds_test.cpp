// The table of element kinds is indexed by the kind word every element
// begins with: each entry must sit at its own kind, and a word beyond the
// seven kinds names none.
#include "host/core/element_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ElementKinds, EachKindWordFindsItsOwnOperations) {
  const struct {
    gauge::ElementKind kind;
    std::string name;
  } kinds[] = {
      {gauge::kStaticImage, "static"}, {gauge::kNeedle, "needle"}, {gauge::kString, "string"},
      {gauge::kSlider, "slider"},      {gauge::kIcon, "icon"},     {gauge::kMovingImage, "moving"},
      {gauge::kSprite, "sprite"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    const host::ElementKindOps* ops = host::find_element_kind(k.kind);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->kind, k.kind);
    EXPECT_EQ(ops->name, k.name);
    // Only a needle turns: its drawn angle is what change detection compares.
    EXPECT_EQ(ops->drawn_angle_deg != nullptr, k.kind == gauge::kNeedle);
    EXPECT_EQ(ops->shakes_by_turning, k.kind == gauge::kNeedle);
  }
  for (std::uint32_t word : {7u, 8u, 0x80000000u, 0xFFFFFFFFu})
    EXPECT_EQ(host::find_element_kind(word), nullptr) << word;
}

}  // namespace
