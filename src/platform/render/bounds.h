#pragma once
// An axis-aligned box in world units (x and y; z is carried for callers that keep depth).
#include "platform/core/math.h"

namespace eng {

struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool contains(Vec2 p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
  bool operator==(const Bounds&) const = default;  // so that meshes compare whole
};

}  // namespace eng
