#pragma once
// An enemy that walks between two path ends at `speed` units a second. It turns only when
// it enters a trigger tagged "PatrolTarget". With fastDownMovement the leg towards the
// second end runs fastDownMultiplicator times faster, and the speed is back to its start
// value after every trip there and back.
#include "platform/core/component.h"

namespace brindle {

class PatrolEnemy : public eng::Component {
 public:
  eng::Ref<eng::GameObject> firstTarget;
  eng::Ref<eng::GameObject> secondTarget;
  eng::Vec2 targetPos;
  float speed = 0;
  bool isFirstTarget = false;
  bool fastDownMovement = false;
  int fastDownMultiplicator = 2;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
