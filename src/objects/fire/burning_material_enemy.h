#pragma once
// Burnable material that only a burning enemy sets alight: an object tagged "PlayerTwo"
// touching it while `flameObject` (that enemy's flame) is on. The creature, burning or
// not, leaves it alone. It then burns exactly like BurningMaterial (see burnable.h).
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace brindle {

class BurningMaterialEnemy : public eng::Component {
 public:
  // The object's own sprite, whose material instance takes the dissolve; found at scene start.
  eng::Ref<eng::SpriteRenderer> material;
  float fade = 0.35f;
  eng::Ref<eng::Collider2D> obstacleColider;
  bool colliderInstantKill = false;
  eng::Ref<eng::GameObject> flameParticel;
  eng::Ref<eng::GameObject> flameTemplate;
  eng::Ref<eng::GameObject> flame;
  bool isBurning = false;
  // The flame of the enemy that can light this material.
  eng::Ref<eng::GameObject> flameObject;

  void Start() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  eng::Routine ScaleOverTime(float time);
  eng::Routine ScaleOverTime(float time, eng::Vec2 destinationScale);
};

}  // namespace brindle
