/*
 * Computes a rectangle from the anchors, pivot and size by arithmetic on the parent's rectangle,
 * keeping no state.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/kind_registry.h"

namespace eng {

ENG_KIND(RectTransform) {
  k.field("anchorMin", &RectTransform::anchorMin);
  k.field("anchorMax", &RectTransform::anchorMax);
  k.field("pivot", &RectTransform::pivot);
  k.field("sizeDelta", &RectTransform::sizeDelta);
}

UiRect RectTransform::rectIn(const UiRect& parent, Vec2 anchoredPosition) const {
  float x0 = parent.x + anchorMin.x * parent.width, x1 = parent.x + anchorMax.x * parent.width;
  float y0 = parent.y + anchorMin.y * parent.height, y1 = parent.y + anchorMax.y * parent.height;
  float width = x1 - x0 + sizeDelta.x, height = y1 - y0 + sizeDelta.y;
  // The pivot point is placed first and the rectangle laid around it. Anchors 0 and 1 in a parent
  // 200 wide at x 0, with sizeDelta.x -20, pivot 0.5 and position 0: width 180, pivotX 100, left
  // edge 10.
  float pivotX = x0 + (x1 - x0) * pivot.x + anchoredPosition.x;
  float pivotY = y0 + (y1 - y0) * pivot.y + anchoredPosition.y;
  return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

}  // namespace eng
