#pragma once
// The orthographic camera: it looks along the depth axis at its own x and y and shows
// orthographicSize world units from the centre to the top edge of the screen.
// Screen pixels have their origin at the bottom left, y up.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.62f, 0.85f, 0.91f, 1};

  // The first camera of the running scene, or none.
  static Camera* main();

  Vec3 worldToScreenPoint(Vec3 world) const;
  // The z of the result is the camera's own z plus screen.z (the distance in front of it).
  Vec3 screenToWorldPoint(Vec3 screen) const;
  float aspect() const;
  // Half the visible width and height in world units.
  Vec2 halfExtents() const;
};

}  // namespace eng
