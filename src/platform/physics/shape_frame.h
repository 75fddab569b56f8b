#pragma once
// Where a collider's object sits in the frame of the body that carries it.
#include "platform/core/math.h"

namespace eng {

struct ShapeFrame {
  Vec2 position;       // of the collider's object, in the body's frame
  float rotation = 0;  // degrees, relative to the body
  Vec2 scale{1, 1};    // the object's lossy scale, x and y only
  constexpr bool operator==(const ShapeFrame&) const = default;
};

}  // namespace eng
