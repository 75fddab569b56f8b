/*
 * Lays out a row in two passes over the same children: the first collects sizes and the total
 * width, the second hands out rectangles from a running x. Results stay index for index with
 * `children`, so a skipped child leaves an empty slot.
 */
#include "platform/ui/horizontal_layout_group.h"

#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/rect_transform.h"

namespace eng {

ENG_KIND(HorizontalLayoutGroup) {
  k.field("spacing", &HorizontalLayoutGroup::spacing);
  k.field("padding", &HorizontalLayoutGroup::padding);
  k.field("childAlignment", &HorizontalLayoutGroup::childAlignment);
}

std::vector<std::optional<UiRect>> HorizontalLayoutGroup::arrange(const UiRect& own,
                                                                  const std::vector<GameObject*>& children) const {
  std::vector<std::optional<UiRect>> out(children.size());
  std::vector<Vec2> sizes(children.size());
  float total = 0;
  int count = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i];
    if (child->isDestroyed() || !child->activeSelf()) continue;
    const RectTransform* rect = child->getComponent<RectTransform>();
    sizes[i] = rect ? rect->sizeDelta : Vec2{0, 0};
    total += sizes[i].x;
    ++count;
  }
  if (count == 0) return out;
  // Gaps lie only between children. For example, two children 50 wide with spacing 20 make 120; in
  // an inner width of 180 that leaves 60 free, and a share of 0.5 starts the row 30 in.
  total += spacing * static_cast<float>(count - 1);
  const float left = padding[0], right = padding[1], top = padding[2], bottom = padding[3];
  const float innerWidth = own.width - left - right, innerHeight = own.height - top - bottom;
  float x = own.x + left + (innerWidth - total) * horizontalShare(childAlignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i];
    // Must skip exactly what the first pass skipped, or x would advance for children the total
    // left out.
    if (child->isDestroyed() || !child->activeSelf()) continue;
    float y = own.y + bottom + (innerHeight - sizes[i].y) * verticalShare(childAlignment);
    out[i] = UiRect{x, y, sizes[i].x, sizes[i].y};
    x += sizes[i].x + spacing;
  }
  return out;
}

}  // namespace eng
