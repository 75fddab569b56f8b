#pragma once
// A circle; under non-uniform scale its radius follows the larger of |x| and |y|.
#include "platform/physics/collider_2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void buildShapes(ShapeBuilder& builder) const override;
  bool geometryChanged() override;

 private:
  float builtRadius_ = -1;
  Vec2 builtOffset_;
};

}  // namespace eng
