#pragma once
// A portal: the creature entering it arrives at the destination portal at rest, with no
// spin. The destination's own collider is switched off first, so the arriving creature
// does not set it off; the PortalExit around the destination switches it on again once
// the creature has moved out.
#include "platform/core/component.h"

namespace eng {
class Collider2D;
}

namespace brindle {

class PlayerController;

class Portal : public eng::Component {
 public:
  eng::Ref<eng::GameObject> destinationPortal;
  // Its object is the creature that is moved.
  eng::Ref<PlayerController> playerController;
  eng::Ref<eng::Collider2D> portalCollider;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
