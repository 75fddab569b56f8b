#pragma once
// A saw that rolls between two path ends while it spins. Unlike the patrol, its speeds are
// per physics step: revSpeed degrees and speed units each step. At each "PatrolTarget" it
// turns round and spins the other way.
#include "platform/core/component.h"

namespace eng {
class Rigidbody2D;
}

namespace brindle {

class Sawmill : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rb2D;
  float revSpeed = 50;
  eng::Ref<eng::GameObject> firstTarget;
  eng::Ref<eng::GameObject> secondTarget;
  eng::Vec2 targetPos;
  float speed = 0;
  bool isFirstTarget = false;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
