/*
 * Converts between world units and screen pixels for a camera that may be turned about the depth
 * axis. Both directions take their scale from orthographicSize and the current engine's screen
 * height, and apply the eye's shift and rotation in opposite order.
 */
#include "platform/core/camera.h"

#include "platform/core/engine.h"

namespace eng {

ENG_KIND(Camera) {
  k.field("orthographicSize", &Camera::orthographicSize);
  k.field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() { return Engine::current().findObjectOfType<Camera>(); }

float Camera::aspect() const {
  Engine& e = Engine::current();
  return e.screenHeight() > 0 ? static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight()) : 1.0f;
}

Vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

// At a height of 600 and orthographicSize 5 the scale is 600 / 10 = 60, so a point 2 units right
// of an unrotated eye lands 120 pixels right of the centre. A size of 0 puts all points at the
// centre.
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Engine& e = Engine::current();
  Vec3 eye = transform().position();
  Vec2 local = eng::rotate(world.xy() - eye.xy(), -transform().rotation());
  float pixelsPerUnit = orthographicSize > 0 ? static_cast<float>(e.screenHeight()) / (2 * orthographicSize) : 0;
  return {static_cast<float>(e.screenWidth()) * 0.5f + local.x * pixelsPerUnit,
          static_cast<float>(e.screenHeight()) * 0.5f + local.y * pixelsPerUnit, world.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Engine& e = Engine::current();
  Vec3 eye = transform().position();
  float unitsPerPixel = e.screenHeight() > 0 ? 2 * orthographicSize / static_cast<float>(e.screenHeight()) : 0;
  Vec2 local{(screen.x - static_cast<float>(e.screenWidth()) * 0.5f) * unitsPerPixel,
             (screen.y - static_cast<float>(e.screenHeight()) * 0.5f) * unitsPerPixel};
  Vec2 xy = eye.xy() + eng::rotate(local, transform().rotation());
  return {xy.x, xy.y, eye.z + screen.z};
}

}  // namespace eng
