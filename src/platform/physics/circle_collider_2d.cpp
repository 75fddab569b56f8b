/*
 * Supplies the physics world with a circle and, at each sync, with the answer whether radius or
 * offset changed since the last one.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/core/kind_registry.h"
#include "platform/physics/shape_builder.h"

namespace eng {

ENG_KIND(CircleCollider2D) {
  k.field("isTrigger", &CircleCollider2D::isTrigger);
  k.field("offset", &CircleCollider2D::offset);
  k.field("radius", &CircleCollider2D::radius);
  k.field("friction", &CircleCollider2D::friction);
  k.field("bounciness", &CircleCollider2D::bounciness);
  k.field("collisionGroup", &CircleCollider2D::collisionGroup);
}

void CircleCollider2D::buildShapes(ShapeBuilder& builder) const { builder.addCircle(offset, radius); }

bool CircleCollider2D::geometryChanged() {
  // The built radius starts at -1, so the default 0.5 already counts as a change on the first
  // call.
  if (radius == builtRadius_ && offset == builtOffset_) return false;
  builtRadius_ = radius;
  builtOffset_ = offset;
  return true;
}

}  // namespace eng
