#pragma once
// An enemy that only spins, revSpeed degrees a second.
#include "platform/core/component.h"

namespace eng {
class Rigidbody2D;
}

namespace brindle {

class RotationEnemy : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rb2D;
  float revSpeed = 50;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace brindle
