#pragma once
// An enemy that catches fire when the burning creature bumps into it. Its flame stays on;
// tagged "PlayerTwo", the burning enemy can then light material meant for it.
#include "platform/core/component.h"

namespace brindle {

class PlayerCollider;

class BurningEnemy : public eng::Component {
 public:
  // The creature whose burning flag counts; set in the level, not looked up.
  eng::Ref<PlayerCollider> player;
  eng::Ref<eng::GameObject> flame;

  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace brindle
