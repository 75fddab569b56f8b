#pragma once
// Burnable material that the burning creature sets alight by touching it. It dissolves,
// loses its blocking collider and is gone about 5.25 s later (see burnable.h). It burns
// once: later touches only write the log line.
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace brindle {

class PlayerCollider;

class BurningMaterial : public eng::Component {
 public:
  // The object's own sprite, whose material instance takes the dissolve; found at scene start.
  eng::Ref<eng::SpriteRenderer> material;
  float fade = 0.35f;
  eng::Ref<eng::Collider2D> obstacleColider;
  // Remove the blocking collider at ignition instead of late in the dissolve.
  bool colliderInstantKill = false;
  eng::Ref<eng::GameObject> flameParticel;
  eng::Ref<eng::GameObject> flameTemplate;
  eng::Ref<eng::GameObject> flame;
  bool isBurning = false;
  // Replaced at scene start by the first creature body of the scene.
  eng::Ref<PlayerCollider> player;

  void Start() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  // The dissolve; its pace is fixed, whatever `time` is.
  eng::Routine ScaleOverTime(float time);
  // Shrinks the created flame from (1, 1) towards destinationScale over `time` seconds.
  eng::Routine ScaleOverTime(float time, eng::Vec2 destinationScale);
};

}  // namespace brindle
