#pragma once
// An axis-aligned box in world units, as colliders report their extent.
#include "platform/core/math.h"

namespace eng {

struct Bounds2D {
  Vec2 center;
  Vec2 extents;  // half the size

  Vec2 size() const { return extents * 2.0f; }
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
  bool contains(Vec2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace eng
