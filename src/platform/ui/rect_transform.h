#pragma once
// The rectangle of a user-interface object inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (0,0 its bottom left, 1,1 its top
// right); `sizeDelta` is the size added to the distance between the anchors (with both
// anchors at one point it is the size itself); the object's own local position (x, y) is
// the offset of its pivot from the anchors' pivot point, and its local scale scales it and
// its children about the pivot. An object without a RectTransform fills its parent.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // Its rectangle in the parent's local space, placed by the anchors and its position.
  UiRect rectIn(const UiRect& parent, Vec2 anchoredPosition) const;
};

}  // namespace eng
