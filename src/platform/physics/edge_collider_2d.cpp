/*
 * Turns the point list into one edge per neighbouring pair, shifted by offset, and lets the stored
 * outline decide when the physics world must rebuild them.
 */
#include "platform/physics/edge_collider_2d.h"

#include "platform/core/kind_registry.h"
#include "platform/physics/shape_builder.h"

namespace eng {

ENG_KIND(EdgeCollider2D) {
  k.field("isTrigger", &EdgeCollider2D::isTrigger);
  k.field("offset", &EdgeCollider2D::offset);
  k.field("points", &EdgeCollider2D::points);
  k.field("friction", &EdgeCollider2D::friction);
  k.field("bounciness", &EdgeCollider2D::bounciness);
  k.field("collisionGroup", &EdgeCollider2D::collisionGroup);
}

void EdgeCollider2D::buildShapes(ShapeBuilder& builder) const {
  if (points.size() == 1) builder.addEdge(points[0] + offset, points[0] + offset);
  // Three points give two edges. Writing i + 1 < size avoids the unsigned wrap of size - 1 on an
  // empty list.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) builder.addEdge(points[i] + offset, points[i + 1] + offset);
}

bool EdgeCollider2D::geometryChanged() { return built_.changed(points, offset); }

}  // namespace eng
