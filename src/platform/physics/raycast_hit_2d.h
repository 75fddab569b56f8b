#pragma once
// The result of a ray cast; false when nothing was hit.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/collider_2d.h"

namespace eng {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // from the origin, in units
  float fraction = 0;  // of the ray's length

  explicit operator bool() const { return collider.get() != nullptr; }
};

}  // namespace eng
