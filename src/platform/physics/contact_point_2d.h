#pragma once
// One point of a solid contact, seen from one of its two colliders.
#include "platform/core/math.h"

namespace eng {

class Collider2D;

struct ContactPoint2D {
  Vec2 point;                           // world position
  Vec2 normal;                          // unit vector from the other collider towards this one
  float separation = 0;                 // negative while the shapes overlap
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's collider
};

}  // namespace eng
