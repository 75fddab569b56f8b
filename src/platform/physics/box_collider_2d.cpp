/*
 * Gives a box without a size the bounds its object draws, then hands offset and size to the shape
 * builder whenever the physics world needs the shapes.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"
#include "platform/physics/shape_builder.h"

namespace eng {

ENG_KIND(BoxCollider2D) {
  k.field("isTrigger", &BoxCollider2D::isTrigger);
  k.field("offset", &BoxCollider2D::offset);
  k.field("size", &BoxCollider2D::size);
  k.field("friction", &BoxCollider2D::friction);
  k.field("bounciness", &BoxCollider2D::bounciness);
  k.field("collisionGroup", &BoxCollider2D::collisionGroup);
}

void BoxCollider2D::Awake() {
  if (size != Vec2{}) return;
  size = {1, 1};
  // The first component that reports bounds wins; if none does, the unit size stays and offset is
  // untouched.
  for (const auto& c : gameObject().components())
    if (auto drawn = c->localBounds()) {
      size = drawn->size;
      offset = drawn->center;
      return;
    }
}

void BoxCollider2D::buildShapes(ShapeBuilder& builder) const { builder.addBox(offset, size); }

bool BoxCollider2D::geometryChanged() {
  if (size == builtSize_ && offset == builtOffset_) return false;
  // Storing the values here makes a change count once.
  builtSize_ = size;
  builtOffset_ = offset;
  return true;
}

}  // namespace eng
