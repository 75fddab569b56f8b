#pragma once
// A wall the creature sticks to: on touching it the creature stops dead, floats without
// gravity and counts as standing on ground, so it can be shot from there. The StickyLeave
// area around the wall lets it go.
#include "platform/core/component.h"

namespace brindle {

class PlayerController;

class StickyWall : public eng::Component {
 public:
  // The one shot control of the scene, found at scene start.
  eng::Ref<PlayerController> playerController;
  bool isSticky = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace brindle
