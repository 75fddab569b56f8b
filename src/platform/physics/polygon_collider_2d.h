#pragma once
// A closed outline (local units), convex or not; cut into pieces Box2D can hold.
#include <vector>

#include "platform/physics/built_outline.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/convex_pieces.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 protected:
  void buildShapes(ShapeBuilder& builder) const override;
  bool geometryChanged() override;

 private:
  BuiltOutline built_;
};

}  // namespace eng
