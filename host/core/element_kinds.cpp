#include "host/core/element_kinds.h"

#include "host/core/kinds/kinds.h"

namespace host {
namespace {

// In the order of the kind words, which index it.
constexpr const ElementKindOps* kKinds[] = {
    &kinds::kStaticImageKind, &kinds::kNeedleKind,      &kinds::kStringKind, &kinds::kSliderKind,
    &kinds::kIconKind,        &kinds::kMovingImageKind, &kinds::kSpriteKind,
};

}  // namespace

const ElementKindOps* find_element_kind(std::uint32_t kind) {
  return kind < std::size(kKinds) ? kKinds[kind] : nullptr;
}

}  // namespace host
