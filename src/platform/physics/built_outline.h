#pragma once
// The points and offset that a collider made of a point list last built its shapes from,
// so that it rebuilds only when a designer or a component changes them.
#include <vector>

#include "platform/core/math.h"

namespace eng {

class BuiltOutline {
 public:
  // True the first time and whenever points or offset differ from the last call's.
  bool changed(const std::vector<Vec2>& points, Vec2 offset) {
    if (built_ && points == points_ && offset == offset_) return false;
    built_ = true;
    points_ = points;  // same length in the common case: no allocation
    offset_ = offset;
    return true;
  }

 private:
  std::vector<Vec2> points_;
  Vec2 offset_;
  bool built_ = false;
};

}  // namespace eng
