#pragma once
// The arithmetic of a shot's aim, apart from the controller that reads the input and shows
// the arrow: the force of a swipe, and the launch velocity and arrow angle of a drag. Plain
// single-precision functions of their arguments; a drag is start point minus current point.
#include "platform/core/math.h"

namespace brindle {

struct SwipeForce {
  // The swipe's length in pixels, capped at the length for full force.
  float swipe = 0;
  // From 0 to the maximum force, in proportion to the capped swipe.
  float force = 0;
};

// The force of a touch drag; maxSwipeLengthPixel must be more than 0.
[[nodiscard]] SwipeForce swipeForce(eng::Vec2 drag, float maxSwipeLengthPixel, float maximumJumpForce);

struct Aim {
  // The drag's angle from the horizontal in degrees, 0 to 90; 0 for a zero drag.
  float alpha = 0;
  // The launch velocity, world units a second.
  eng::Vec2 velocity;
  // The angle to keep for the next aim: the previous one when the drag lies along an axis.
  float arrowAngle = 0;
  // The arrow's rotation in the world, which points it along the velocity.
  float arrowRotation = 0;
};

// Normal control launches along the drag's opposite (towards the pointer, the way the finger
// moved); inverted control launches along the drag, as if pulled back from a slingshot. A
// zero drag has no direction: no velocity, and the previous angle stays. A drag along an
// axis keeps the previous angle too, and its velocity's components are then never negative
// (never positive under inversion), whichever way along the axis the drag points.
[[nodiscard]] Aim aimAlong(eng::Vec2 drag, float force, bool inverted, float previousArrowAngle);

}  // namespace brindle
