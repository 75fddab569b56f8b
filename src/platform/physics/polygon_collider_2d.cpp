/*
 * Cuts the outline into convex polygons for the shape builder, and compares points and offset with
 * built_ to tell whether the geometry changed.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/core/kind_registry.h"
#include "platform/physics/shape_builder.h"

namespace eng {

ENG_KIND(PolygonCollider2D) {
  k.field("isTrigger", &PolygonCollider2D::isTrigger);
  k.field("offset", &PolygonCollider2D::offset);
  k.field("points", &PolygonCollider2D::points);
  k.field("friction", &PolygonCollider2D::friction);
  k.field("bounciness", &PolygonCollider2D::bounciness);
  k.field("collisionGroup", &PolygonCollider2D::collisionGroup);
}

void PolygonCollider2D::buildShapes(ShapeBuilder& builder) const {
  // Shifts a copy, so repeated builds do not add up: (0.5, 0.5) with offset (1, 0) gives (1.5,
  // 0.5) each time.
  std::vector<Vec2> outline(points);
  for (Vec2& p : outline) p += offset;
  for (const ConvexPiece& piece : convexPieces(outline)) builder.addPolygon(piece.points.data(), piece.count);
}

bool PolygonCollider2D::geometryChanged() { return built_.changed(points, offset); }

}  // namespace eng
