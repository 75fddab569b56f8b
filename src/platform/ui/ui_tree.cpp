/*
 * Works out where the objects of a canvas sit by passing placements down from the root canvas,
 * each child's rectangle and frame being computed from its parent's. walkCanvas goes down the tree
 * and hands every shown object to a visitor. placementOf climbs by recursion to the root canvas
 * and computes the same chain for one object. Both use placeChild and slotsOf, so a look-up of one
 * object agrees with the walk. No placement is kept between calls.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/components_of_type.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace eng {

namespace {

// The local rectangle is the screen divided by the scale factor, and the frame multiplies it back.
// A 1920x1080 screen at factor 2 gives 960x540 canvas units, which map to the whole screen again.
// The factor must not be zero.
UiPlacement rootPlacement(const Canvas& canvas, int screenWidth, int screenHeight) {
  float s = canvas.scaleFactor(screenWidth, screenHeight);
  return {{0, 0, static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s}, {{0, 0}, {s, s}}};
}

// The child's placement inside its parent; `slot` is the rectangle a layout group gave it.
UiPlacement placeChild(const UiPlacement& parent, const GameObject& child, const std::optional<UiRect>& slot) {
  const RectTransform* rt = child.getComponent<RectTransform>();
  Vec3 position = child.transform().localPosition();
  UiRect local;
  // A layout group's slot wins over the object's own position. An object with neither a slot nor a
  // RectTransform takes its parent's size, shifted by its position.
  if (slot)
    local = *slot;
  else if (rt)
    local = rt->rectIn(parent.local, {position.x, position.y});
  else
    local = {parent.local.x + position.x, parent.local.y + position.y, parent.local.width, parent.local.height};
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  // The pivot is a fraction of the rectangle and stays in place when the object is scaled. With x
  // 100, width 200 and pivot 0.5 the point is 200; under an unscaled parent frame, scale 2 gives
  // origin -200, so the rectangle covers 0 to 400, still centred on 200.
  Vec2 pivotPoint{local.x + local.width * pivot.x, local.y + local.height * pivot.y};
  Vec3 scale = child.transform().localScale();
  return {local, parent.frame.scaledAbout(pivotPoint, {scale.x, scale.y})};
}

const HorizontalLayoutGroup* activeGroup(const GameObject& object) {
  auto* group = object.getComponent<HorizontalLayoutGroup>();
  return group && group->enabled() ? group : nullptr;
}

std::vector<std::optional<UiRect>> slotsOf(const GameObject& object, const UiPlacement& placement) {
  const auto& children = object.transform().children();
  if (const HorizontalLayoutGroup* group = activeGroup(object)) return group->arrange(placement.local, children);
  // One empty slot per child, so callers can index by child position with or without a group.
  return std::vector<std::optional<UiRect>>(children.size());
}

void walk(GameObject& object, const UiPlacement& placement,
          const std::function<void(GameObject&, const UiPlacement&)>& visit) {
  visit(object, placement);
  auto slots = slotsOf(object, placement);
  // A copy, because the visitor runs for the children inside this loop and could change the live
  // list.
  std::vector<GameObject*> children = object.transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i];
    if (child->isDestroyed() || !child->activeSelf()) continue;
    // The canvas walkCanvas starts from is not checked here; canvasesInDrawOrder has left out the
    // disabled ones.
    if (const Canvas* inner = child->getComponent<Canvas>(); inner && !inner->enabled()) continue;
    walk(*child, placeChild(placement, *child, i < slots.size() ? slots[i] : std::nullopt), visit);
  }
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(Engine& engine) {
  return canvasesInDrawOrder(engine.findObjectsOfType<Canvas>());
}

std::vector<Canvas*> canvasesInDrawOrder(const std::vector<Canvas*>& inSceneOrder) {
  std::vector<Canvas*> roots;
  for (Canvas* c : inSceneOrder)
    if (ComponentsOfType<Canvas>::isFindable(*c) && c->enabled() && c->isRoot()) roots.push_back(c);
  // The sort must be stable: canvases with equal sortingOrder keep their scene order.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void walkCanvas(Canvas& canvas, int screenWidth, int screenHeight,
                const std::function<void(GameObject&, const UiPlacement&)>& visit) {
  walk(canvas.gameObject(), rootPlacement(canvas, screenWidth, screenHeight), visit);
}

std::optional<UiPlacement> placementOf(const GameObject& object, int screenWidth, int screenHeight) {
  GameObject* parent = object.transform().parent();
  const Canvas* canvas = object.getComponent<Canvas>();
  // A root canvas ends the climb. An object without a parent that is no root canvas gives none,
  // and that answer passes back through every level of the recursion.
  if (canvas && canvas->isRoot()) return rootPlacement(*canvas, screenWidth, screenHeight);
  if (!parent) return std::nullopt;
  auto above = placementOf(*parent, screenWidth, screenHeight);
  if (!above) return std::nullopt;
  auto slots = slotsOf(*parent, *above);
  const auto& siblings = parent->transform().children();
  auto at = std::find(siblings.begin(), siblings.end(), &object);
  std::optional<UiRect> slot;
  if (at != siblings.end()) slot = slots[static_cast<std::size_t>(at - siblings.begin())];
  return placeChild(*above, object, slot);
}

}  // namespace eng
