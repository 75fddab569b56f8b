#pragma once
// A rectangle of water whose surface is a row of columns joined by springs. A body with its
// own rigid body crossing the surface kicks the columns under it; the kick spreads to the
// neighbours and dies away. The creature entering it stops burning. No force is applied to
// the bodies in the water.
//
// The rectangle is the world-space box of `sprite`, which sits on the water's own object.
// The vertices are world coordinates; the mesh takes them in the object's frame, so the
// water object stays at the origin, unrotated, at unit scale (tools/check_levels refuses
// level files that break this).
//
// Spring quantities are per physics step, not per second: a velocity is a height change a
// step, an acceleration a velocity change a step. The simulation runs for 6 s after each
// crossing and does nothing at all at rest; nothing is allocated per step.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace eng {
class Collider2D;
class LineRenderer;
class MeshFilter;
class SpriteRenderer;
}  // namespace eng

namespace brindle {

class PlayerCollider;

class DynamicWater2D : public eng::Component {
 public:
  static constexpr float kSimulationSeconds = 6;
  static constexpr float kLineWidth = 0.02f;
  static constexpr float kSplashLifetime = 2;
  static constexpr float kSplashRotation = 76;
  static constexpr float kSplash2Rotation = 84;

  // World coordinates of the rectangle's edges.
  struct Bound {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
  };

  eng::Ref<PlayerCollider> player;
  eng::Ref<eng::GameObject> flameObject;
  Bound bound;
  // Surface columns; at least 2.
  int quality = 0;
  eng::Ref<eng::SpriteRenderer> sprite;
  eng::Ref<eng::LineRenderer> line;
  eng::Material waterMaterial;
  eng::Material lineMaterial;
  eng::Ref<eng::GameObject> splash;
  eng::Ref<eng::GameObject> splash2;
  // 0 .. quality-1: the surface, left to right; quality .. 2*quality-1: the bottom edge.
  std::vector<eng::Vec3> vertices;
  std::vector<int> tris;
  eng::Ref<eng::MeshFilter> mesh;
  float springconstant = 0.02f;
  float damping = 0.1f;
  float spread = 0.1f;
  float collisionVelocityFactor = 0.04f;
  std::vector<float> velocities;
  std::vector<float> accelerations;
  std::vector<float> leftDeltas;
  std::vector<float> rightDeltas;
  // Seconds of simulation left.
  float timer = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

  // The columns under `col` take the velocity `force` (replacing theirs); sprays the splashes.
  void Splash(eng::Collider2D& col, float force);
  // True when `point` is closer to `center` than radius * 0.5: `radius` is a diameter.
  bool PointInsideCircle(eng::Vec2 point, eng::Vec2 center, float radius) const;
  void InitializePhysics();
  void GenerateMesh();

 private:
  void crossed(eng::Collider2D& other, bool entering);
  void pushShape();
};

}  // namespace brindle
