#pragma once
// Splits a polygon outline into pieces Box2D can hold: the outline itself when it is
// convex with at most 8 corners, else triangles cut off by ear clipping.
#include <array>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct ConvexPiece {
  std::array<Vec2, 8> points{};
  int count = 0;
};

// Never fails: an outline with fewer than 3 distinct corners gives one piece of what it
// has, and an outline that crosses itself is cut as well as it goes.
std::vector<ConvexPiece> convexPieces(const std::vector<Vec2>& outline);

}  // namespace eng
