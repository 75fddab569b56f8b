#pragma once
// Lines up the active children of its object from left to right, each at its own size
// (its RectTransform's sizeDelta), `spacing` canvas units apart, inside the object's
// rectangle less `padding` (left, right, top, bottom). `childAlignment` places the row in
// the free space and each child in the row's height. Children's own positions and anchors
// are ignored while the group is enabled; their scale still applies.
#include <array>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0;
  std::array<float, 4> padding{0, 0, 0, 0};
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The rectangle of each child in the parent's local space; none for a child that takes
  // no part (inactive).
  std::vector<std::optional<UiRect>> arrange(const UiRect& own, const std::vector<GameObject*>& children) const;
};

}  // namespace eng
