#pragma once
// A box. Added without a size (zero), it takes the bounds of what its object draws (its
// sprite), known headless from the sprite's size; with nothing drawn, one unit square.
#include "platform/physics/collider_2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size;

  void Awake() override;

 protected:
  void buildShapes(ShapeBuilder& builder) const override;
  bool geometryChanged() override;

 private:
  Vec2 builtSize_{-1, -1};
  Vec2 builtOffset_;
};

}  // namespace eng
