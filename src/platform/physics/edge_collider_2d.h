#pragma once
// A line of connected segments through points (local units), solid from both sides.
#include <span>
#include <vector>

#include "platform/physics/built_outline.h"
#include "platform/physics/collider_2d.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

  int pointCount() const { return static_cast<int>(points.size()); }
  // Replaces the points; takes effect at the next physics step (or query).
  void setPoints(std::span<const Vec2> newPoints) { points.assign(newPoints.begin(), newPoints.end()); }

 protected:
  void buildShapes(ShapeBuilder& builder) const override;
  bool geometryChanged() override;

 private:
  BuiltOutline built_;
};

}  // namespace eng
