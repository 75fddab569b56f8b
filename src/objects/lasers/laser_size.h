#pragma once
// A laser beam from its object along the object's facing (local x) to the first obstacle.
// Every physics step a ray finds that obstacle; the visible line, the beam's edge collider
// (0.1 units into the obstacle) and the impact effect follow it. When the ray meets
// nothing the beam keeps its last length. Beams do not see objects on the layer "layerX".
//
// The ray has no length limit beyond the engine's fixed cast of 1000 units. A laser is
// placed at unit scale: its line and collider points are in its own units.
#include <array>

#include "platform/core/component.h"
#include "platform/physics/raycast_hit_2d.h"

namespace eng {
class EdgeCollider2D;
class LineRenderer;
}  // namespace eng

namespace brindle {

class LaserSize : public eng::Component {
 public:
  // How far the collider reaches into the obstacle, and how far out of the emitter's
  // depth the line and the impact effect are drawn.
  static constexpr float kColliderOvershoot = 0.1f;
  static constexpr float kDepthOffset = 5;

  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::RaycastHit2D hit2D;
  int layerMask = 0;
  float laserLength = 0;
  eng::Ref<eng::GameObject> particle;
  eng::Vec2 direction;
  eng::Ref<eng::EdgeCollider2D> edgeCollider;
  std::array<eng::Vec2, 2> rr{};

  // The unit vector for an angle in degrees.
  eng::Vec2 GetDirectionVector2D(float angle) const;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace brindle
