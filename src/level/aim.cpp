#include "level/aim.h"

#include <cmath>

namespace brindle {

namespace {

// arrowAngle = base + alphaSign * alpha; alphaSign is 1 or -1, so the product is exact and
// the sum is the same float as writing "base - alpha" or "alpha + base".
struct AngleRule {
  float base;
  float alphaSign;
};

// One quadrant of the drag (the comparisons are strict) with the signs it gives the
// velocity's magnitudes before inversion, and the arrow angle for each control. Inversion
// then negates the velocity, and the arrow is turned by the negated angle, so in both
// modes the arrow, drawn pointing up at rotation 0, points along the launch.
struct QuadrantRow {
  bool negativeX;
  bool negativeY;
  eng::Vec2 velocitySigns;
  AngleRule normal;
  AngleRule inverted;
};

constexpr QuadrantRow kQuadrants[] = {
    {true, true, {+1, +1}, {-90, +1}, {270, -1}},
    {false, true, {-1, +1}, {90, -1}, {90, +1}},
    {false, false, {-1, -1}, {90, +1}, {90, -1}},
    {true, false, {+1, -1}, {270, -1}, {270, +1}},
};

bool strictlyOnSide(float value, bool negative) { return negative ? value < 0 : value > 0; }

const QuadrantRow* quadrantOf(eng::Vec2 drag) {
  for (const QuadrantRow& row : kQuadrants)
    if (strictlyOnSide(drag.x, row.negativeX) && strictlyOnSide(drag.y, row.negativeY)) return &row;
  return nullptr;
}

}  // namespace

SwipeForce swipeForce(eng::Vec2 drag, float maxSwipeLengthPixel, float maximumJumpForce) {
  const float length = std::sqrt(drag.x * drag.x + drag.y * drag.y);
  const float swipe = length >= maxSwipeLengthPixel ? maxSwipeLengthPixel : length;
  return {swipe, maximumJumpForce * swipe / maxSwipeLengthPixel};
}

Aim aimAlong(eng::Vec2 drag, float force, bool inverted, float previousArrowAngle) {
  Aim aim;
  aim.arrowAngle = previousArrowAngle;
  if (drag.x != 0 || drag.y != 0) {
    // The one-argument arctangent: -90 to 90 degrees as radians, with the quadrant left to
    // the table.
    const float a = std::atan(drag.y / drag.x);
    aim.velocity = {std::fabs(force * std::cos(a)), std::fabs(force * std::sin(a))};
    aim.alpha = std::fabs(a * eng::kRadToDeg);
    if (const QuadrantRow* row = quadrantOf(drag)) {
      aim.velocity = {row->velocitySigns.x * aim.velocity.x, row->velocitySigns.y * aim.velocity.y};
      const AngleRule& rule = inverted ? row->inverted : row->normal;
      aim.arrowAngle = rule.base + rule.alphaSign * aim.alpha;
    }
  }
  if (inverted) aim.velocity = -aim.velocity;
  aim.arrowRotation = inverted ? -aim.arrowAngle : aim.arrowAngle;
  return aim;
}

}  // namespace brindle
